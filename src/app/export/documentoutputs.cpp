/*
 * Builds one main window's output helpers and connects the preview window's own buttons to the
 * export sheet. The constructor makes one HTML builder and one mailer. It gives the same session,
 * engine, builder and working folder to the preview and export actions. The export actions and the
 * e-invoice sheets share the same mailer.
 */
#include "app/export/documentoutputs.h"

#include "app/einvoice/evoicesheets.h"
#include "app/export/exportactions.h"
#include "app/preview/previewactions.h"
#include "app/preview/previewwindow.h"
#include "exchange/mail/mailer.h"
#include "records/session/session.h"
#include "render/html/valueformatter.h"

namespace keft {

// Members are initialised in declaration order, so m_builder exists before the outputs are given
// it, and m_mailer exists before m_exports and m_evoice are given a reference to it.
DocumentOutputs::DocumentOutputs(MainWindow &window, Session &session, PdfEngine &engine, QString workingFolder,
                                 QObject *parent)
    : QObject(parent)
    , m_builder(session.defaults(), userLocaleName(), workingFolder)
    , m_mailer(std::make_unique<XdgEmailMailer>(workingFolder, session.services().alerts, session.services().desktop,
                                                session.services().log))
    , m_preview(std::make_unique<PreviewActions>(window, DocumentOutput{session, engine, m_builder, workingFolder}))
    , m_exports(std::make_unique<ExportActions>(window, DocumentOutput{session, engine, m_builder, workingFolder},
                                                *m_mailer))
    , m_evoice(std::make_unique<EvoiceSheets>(window, session, *m_mailer, workingFolder))
{
    // The export actions learn the preview window before any button fires, so a tag-0 open can
    // attach the sheet to the preview.
    PreviewWindow *previewWindow = m_preview->previewWindow();
    m_exports->setPreviewWindow(previewWindow);
    // The preview's own buttons attach the sheet to the preview (tag 0).
    connect(previewWindow, &PreviewWindow::printRequested, this, [this] { m_exports->open(ExportActions::Print, 0); });
    connect(previewWindow, &PreviewWindow::pdfRequested, this, [this] { m_exports->open(ExportActions::SavePdf, 0); });
    connect(previewWindow, &PreviewWindow::mailRequested, this, [this] { m_exports->open(ExportActions::MailPdf, 0); });
}

// Defined here rather than in the header because the owned types are only forward-declared there,
// and unique_ptr needs the complete type to delete them.
DocumentOutputs::~DocumentOutputs() = default;

} // namespace keft
