#pragma once

#include "mainwindowfixture.h"

#include "app/export/documentoutputs.h"
#include "app/export/exportactions.h"
#include "app/export/exportsheet.h"
#include "app/preview/previewactions.h"
#include "render/pdf/pdfengine.h"

#include <QDir>
#include <QPdfDocument>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace keft::test {

// The main window with the real PDF engine and every document output plugged in; services faked.
struct PreviewFixture : MainWindowFixture
{
    PdfEngine engine;
    QString workingFolder = dir.filePath(QStringLiteral("work"));
    std::unique_ptr<DocumentOutputs> outputs;

    PreviewFixture()
    {
        QDir().mkpath(workingFolder);
        session.setWorkingFolder(workingFolder);
        outputs = std::make_unique<DocumentOutputs>(window, session, engine, workingFolder);
    }
    ~PreviewFixture() { outputs.reset(); }

    // A design whose pages each hold one line; `pages` lines make that many pages.
    Record *design(const QString &title, const QStringList &pages)
    {
        QString body;
        for (int n = 0; n < pages.size(); ++n)
            body += QStringLiteral("<p style=\"font-size:40px;%1\">%2</p>")
                        .arg(n + 1 < pages.size() ? QStringLiteral("page-break-after:always") : QString(), pages[n]);
        Record *record = insert(QStringLiteral("Design"),
                                {{"title", title},
                                 {"invoice", QStringLiteral("<html><body>%1</body></html>").arg(body)},
                                 {"item", ""},
                                 {"css", ""}});
        session.designArrayController.rearrange();
        return record;
    }

    PreviewActions &preview() { return outputs->preview(); }
    ExportActions &exports() { return outputs->exports(); }

    template<typename Sender, typename Signal>
    static bool waitFor(Sender *sender, Signal signal)
    {
        QSignalSpy spy(sender, signal);
        return spy.wait(60000);
    }

    // Opens the export sheet by `action`, waits for its PDF and presses OK.
    bool exportBy(const char *action)
    {
        trigger(action);
        if (!waitFor(&exports(), &ExportActions::sheetReady))
            return false;
        QPushButton *ok = exports().sheet()->okButton();
        if (!ok->isEnabled() || !exports().sheet()->isVisible())
            return false;
        QTest::mouseClick(ok, Qt::LeftButton);
        return !exports().sheet()->isVisible();
    }
};

// Opens the export sheet by `action`, waits for its PDF and presses OK.
inline bool exportBy(PreviewFixture &f, const char *action)
{
    f.trigger(action);
    if (!PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady))
        return false;
    QPushButton *ok = f.exports().sheet()->okButton();
    if (!ok->isEnabled() || !f.exports().sheet()->isVisible())
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return !f.exports().sheet()->isVisible();
}

// The text of every page of a PDF file, pages joined by a form feed.
inline QString pdfText(const QString &path)
{
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    for (int page = 0; page < document.pageCount(); ++page)
        pages << document.getAllText(page).text();
    return pages.join(QLatin1Char('\f'));
}

} // namespace keft::test
