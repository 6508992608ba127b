#pragma once

#include "render/pdf/pdfengine.h"

#include <QObject>
#include <QString>

#include <functional>

namespace keft {

class Record;
class Session;

// One PDF per invoice for the accounting application's import. The calls come in a burst, one per invoice;
// each builds its page at once in the normal rendering mode, and the engine prints the pages a few at a time as
// they load. A failed PDF is logged and leaves no file at its path, which is what the importer sees.
class AccountingPdfWriter : public QObject
{
    Q_OBJECT
public:
    // The invoice's page with the current design; the writer has set the normal mode before it asks.
    using InvoiceHtml = std::function<QString(Record &invoice)>;

    AccountingPdfWriter(PdfEngine &engine, Session &session, InvoiceHtml invoiceHtml, QString workingFolder,
                        QObject *parent = nullptr);

    // Sets the rendering mode to normal (it stays normal), removes any file at `path` and queues the PDF.
    void writeLedvarImportPDFForInvoice(Record &invoice, const QString &path);

    // PDFs asked for and not yet written or failed.
    int pendingCount() const { return m_pending; }

signals:
    // The last PDF asked for has been written or has failed.
    void allWritten();

private:
    PdfEngine &m_engine;
    Session &m_session;
    InvoiceHtml m_invoiceHtml;
    QString m_workingFolder;
    int m_pending = 0;
};

} // namespace keft
