#include "render/pdf/accountingpdfwriter.h"

#include "records/session/session.h"
#include "render/pdf/documentpaper.h"

#include <QFile>
#include <QPointer>
#include <QThread>

#include <algorithm>

namespace keft {

namespace {

// Never fewer pages than the engine keeps for the other documents.
constexpr int kImportPages = 4;

} // namespace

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
    m_session.setRenderMode(RenderMode::Normal);
    QFile::remove(path);
    // The import asks for every invoice at once and waits for the last PDF: a page per core prints them side by
    // side (the engine's usual few pages leave most cores idle while the pages print one after another).
    m_engine.setMaxPages(std::max(kImportPages, QThread::idealThreadCount()));
    PdfJob job{m_invoiceHtml(invoice), m_workingFolder, documentPageLayout(m_session.defaults()), path, true};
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
