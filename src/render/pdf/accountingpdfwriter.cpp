#include "render/pdf/accountingpdfwriter.h"

#include "records/session/session.h"
#include "render/pdf/documentpaper.h"

#include <QFile>
#include <QPointer>

namespace keft {

AccountingPdfWriter::AccountingPdfWriter(PdfEngine &engine, Session &session, InvoiceHtml invoiceHtml,
                                         QString workingFolder, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_session(session)
    , m_invoiceHtml(std::move(invoiceHtml))
    , m_workingFolder(std::move(workingFolder))
{
}

void AccountingPdfWriter::writeLedvarImportPDFForInvoice(Record &invoice, const QString &path)
{
    m_session.isReminderAction = false;
    m_session.isSlipAction = false;
    QFile::remove(path);
    PdfJob job{m_invoiceHtml(invoice), m_workingFolder, documentPageLayout(m_session.defaults()), path};
    ++m_pending;
    QPointer<AccountingPdfWriter> self(this);
    m_engine.render(std::move(job), [self, path](const PdfResult &result) {
        if (!self)
            return;
        if (!result.written())
            self->m_session.services().log.line(QStringLiteral("PDF %1 not written: %2").arg(path, result.error));
        if (--self->m_pending == 0)
            emit self->allWritten();
    });
}

} // namespace keft
