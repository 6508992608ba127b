/*
 * Renders a window's working PDF through the shared PdfEngine. Each request cancels the previous
 * rendering's job, deletes the file and queues a new job at the settings' page layout. The answer
 * lambda carries a generation number and a QPointer, so it drops answers from superseded
 * renderings, from cancelled jobs and from an object already destroyed. Only the latest answer
 * clears m_current, logs and shows the alert on failure, and then calls `done` with whether the
 * file was written.
 */
#include "render/pdf/workingpdf.h"
#include "records/helpers/localizedstring.h"

#include "records/services/alerts.h"
#include "records/services/log.h"
#include "render/pdf/documentpaper.h"

#include <QFile>
#include <QPointer>

namespace keft {

WorkingPdf::WorkingPdf(PdfEngine &engine, const UserDefaults &settings, Alerts &alerts, Log &log, QString pdfPath,
                       QString workingFolder, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_settings(settings)
    , m_alerts(alerts)
    , m_log(log)
    , m_pdfPath(std::move(pdfPath))
    , m_workingFolder(std::move(workingFolder))
{
}

void WorkingPdf::createPDF(const QString &html, Done done)
{
    render(html, localizedString("Something went really wrong while creating the preview."),
           std::move(done));
}

void WorkingPdf::createTemplatePDF(const QString &html, Done done)
{
    render(html,
           localizedString("Something went really wrong while creating the design preview."),
           std::move(done));
}

void WorkingPdf::render(const QString &html, const QString &failureMessage, Done done)
{
    // Cancelling keeps the older job from writing over the new file. Its Cancelled answer is
    // dropped by the lambda.
    if (m_current)
        m_engine.cancel(m_current);
    // Deleted before the job starts, so a failed rendering leaves no file rather than the previous
    // document.
    QFile::remove(m_pdfPath);
    PdfJob job{html, m_workingFolder, documentPageLayout(m_settings), m_pdfPath};
    // A job may already have ended, its answer still on the way, when a newer rendering deletes the file: that
    // answer must not announce a file that is gone.
    const quint64 generation = ++m_generation;
    // Becomes null if this WorkingPdf is destroyed before the engine answers, so the lambda never
    // touches a dead object.
    QPointer<WorkingPdf> self(this);
    auto answer = [self, generation, failureMessage, done = std::move(done)](const PdfResult &result) {
        // Example: renderings 1 and 2 follow each other; the answer of rendering 1 arrives
        // carrying generation 1 while m_generation is 2, so it is ignored and `done` is not called
        // for it.
        if (!self || result.outcome == PdfResult::Cancelled || generation != self->m_generation)
            return;
        // Only the latest rendering's answer gets here, so isRendering() turns false just when
        // that one has ended.
        self->m_current = 0;
        if (!result.written()) {
            self->m_log.line(QStringLiteral("PDF of %1 not written: %2").arg(self->m_pdfPath, result.error));
            self->m_alerts.runModal(
                {localizedString("Ooops!"), failureMessage, {QStringLiteral("OK")}});
        }
        if (done)
            done(result.written());
    };
    // The engine's job id is kept so that the next rendering can cancel this one.
    m_current = m_engine.render(std::move(job), std::move(answer));
}

} // namespace keft
