#pragma once

#include "app/export/documentprinter.h"
#include "app/preview/documentoutput.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace keft {

class ExportSheet;
class Mailer;
class MainWindow;
class Record;
class WorkingPdf;

// The export sheet's four hand-outs of the current document: print, save as PDF, mail as PDF, document file.
// The sheet renders the document in the mode in force and hands out exactly the PDF it shows; an invoice is
// marked sent only once its hand-out succeeded.
class ExportActions : public QObject
{
    Q_OBJECT
public:
    enum Kind { Print = 0, SavePdf = 1, MailPdf = 2, DocumentFile = 3 };
    // Writes the document file of `document` (the document-file feature provides it); true when written.
    using DocumentFileExport = std::function<bool(Record &document, QWidget *window)>;

    ExportActions(MainWindow &window, DocumentOutput output, Mailer &mailer, QObject *parent = nullptr);

    // The window the sheet attaches to when an action comes from a control with tag 0 (the preview's buttons).
    void setPreviewWindow(QWidget *window) { m_previewWindow = window; }
    void setDocumentFileExport(DocumentFileExport exporter) { m_documentFileExport = std::move(exporter); }
    DocumentPrinter &printer() { return m_printer; }
    ExportSheet *sheet() const { return m_sheet; }
    // The hand-out the sheet was last opened for.
    Kind kind() const { return m_kind; }

    // printInvoice:, pdfInvoice:, emailInvoice:, exportInvoice:; `tag` 0 attaches the sheet to the preview.
    void open(Kind kind, int tag);
    void exportCommand();
    void cancelExport();

    static QString exportString(Kind kind);

signals:
    // The sheet shows its PDF (or the failure).
    void sheetReady();
    // A hand-out has ended, successfully or not.
    void handedOut(bool succeeded);

private:
    QString proposedName(const Record &document) const;
    bool savePdf(Record &document);
    void mailPdf(Record &document);
    void finish(Record &document, bool succeeded);

    MainWindow &m_window;
    DocumentOutput m_output;
    Mailer &m_mailer;
    DocumentPrinter m_printer;
    ExportSheet *m_sheet;
    WorkingPdf *m_pdf;
    QPointer<QWidget> m_previewWindow;
    DocumentFileExport m_documentFileExport;
    Kind m_kind = Print;
};

} // namespace keft
