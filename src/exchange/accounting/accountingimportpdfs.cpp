/*
 * Adapts ImportPdfs to AccountingPdfWriter: writes are forwarded as they come, and the writer's
 * pending count and allWritten signal become a callback that runs once.
 */
#include "exchange/accounting/accountingimportpdfs.h"

#include "render/pdf/accountingpdfwriter.h"

namespace keft {

void AccountingImportPdfs::writeLedvarImportPDFForInvoice(Record &invoice, const QString &path)
{
    m_writer.writeLedvarImportPDFForInvoice(invoice, path);
}

void AccountingImportPdfs::whenAllWritten(std::function<void()> done)
{
    // With nothing pending, done runs at once, inside this call.
    if (m_writer.pendingCount() == 0) {
        done();
        return;
    }
    // The single-shot connection runs done on the next allWritten and then drops it. Using
    // m_writer as the context object ties the connection to the writer's lifetime.
    QObject::connect(&m_writer, &AccountingPdfWriter::allWritten, &m_writer, std::move(done), Qt::SingleShotConnection);
}

} // namespace keft
