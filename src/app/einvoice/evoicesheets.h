#pragma once

#include "exchange/einvoice/evoiceactions.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QLineEdit;

namespace keft {

class Mailer;
class MainWindow;
class Record;
class Session;

// The e-invoice's two sheets on the main window: the generate sheet, which saves the XML file or hands it to the
// mail program, and the details sheet, which edits the buyer's e-invoice fields of the document and leads on to
// the generate sheet's buttons. Every road checks the document first, so no e-invoice leaves that its buyer's
// validator refuses; an invoice is marked sent once its file was saved or the mail program took it.
class EvoiceSheets : public QObject
{
    Q_OBJECT
public:
    EvoiceSheets(MainWindow &window, Session &session, Mailer &mailer, QString workingFolder,
                 QObject *parent = nullptr);

    void evoiceActionToolbar();
    void openEnvoiceGenerateSheet();
    // The sheet's close button: ends it as done and shows it again at once.
    void closeEvoiceGenerateSheet();
    void cancelEvoiceGenerateSheet();
    void exportEvoiceAction();
    void mailEvoiceAction();
    // Hands the e-invoice written at `xmlPath` to the mail program.
    void sendEvoicePerMailApp(const QString &xmlPath);
    void openEnvoiceDetailsSheet();
    // The same opener from the menu; it logs first.
    void openXinvoiceDetailsSheet();
    void closeEvoiceDetailsSheet();
    void cancelEvoiceDetailsSheet();
    void exportEvoiceActionFromDetails();
    void sendEvoiceActionFromDetails();

    QDialog *generateSheet() const { return m_generate; }
    QDialog *detailsSheet() const { return m_details; }
    EvoiceEnvironment environment();

    // The buyer's fields the details sheet edits, in the order the requirements name them.
    static const QStringList &detailFields();

signals:
    // The mail program has answered (or the hand-off failed before it).
    void mailHandedOut(bool handedOver);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refusedWhenSent();
    void buildGenerateSheet();
    void buildDetailsSheet();
    void fillDetails();

    MainWindow &m_window;
    Session &m_session;
    Mailer &m_mailer;
    QString m_workingFolder;
    QDialog *m_generate = nullptr;
    QDialog *m_details = nullptr;
    // The details sheet's fields, in the order of detailFields().
    QList<QLineEdit *> m_detailEdits;
};

} // namespace keft
