#pragma once

#include "widgets/fittedpdfview.h"

#include <QDialog>

class QListWidget;
class QPdfDocument;
class QProgressBar;
class QPushButton;

namespace keft {


// The design sheet: the list of designs beside the current document rendered in the chosen one.
class DesignSheet : public QDialog
{
    Q_OBJECT
public:
    explicit DesignSheet(QWidget *parent = nullptr);

    QListWidget *designs() const { return m_designs; }
    QPdfView *pdfView() const { return m_pdfView; }
    QPushButton *okButton() const { return m_ok; }
    QProgressBar *spinner() const { return m_spinner; }

    void setDesignTitles(const QStringList &titles, int selected);
    // The spinner runs, the page and OK wait.
    void startRendering();
    // Shows the file (or nothing after a failure), stops the spinner and enables OK.
    void showPdf(const QString &path);

signals:
    void designChosen(int index);

private:
    QListWidget *m_designs;
    QPdfDocument *m_document;
    FittedPdfView *m_pdfView;
    QProgressBar *m_spinner;
    QPushButton *m_ok;
};

} // namespace keft
