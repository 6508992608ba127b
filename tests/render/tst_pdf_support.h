#pragma once

// Shared by the PDF and footer tests: waiting for the engine and reading PDFs back.

#include "render/pdf/pdfengine.h"

#include <QEventLoop>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStringList>
#include <QTimer>

#include <optional>

namespace keft::testing {

// Waits for the job's answer (at most a minute); nothing when it never comes.
inline std::optional<PdfResult> renderAndWait(PdfEngine &engine, PdfJob job)
{
    std::optional<PdfResult> result;
    QEventLoop loop;
    engine.render(std::move(job), [&](const PdfResult &r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// The text of every page, in page order; empty when the file is no readable PDF.
inline QStringList pageTexts(const QString &path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QStringList texts;
    for (int page = 0; page < document.pageCount(); ++page)
        texts << document.getAllText(page).text();
    return texts;
}

} // namespace keft::testing
