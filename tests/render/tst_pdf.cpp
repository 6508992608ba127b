// Document pages to PDF files: paper and margins, printing once loaded, the limits of what a page may reach, the
// failure paths, and the working and accounting PDFs built on the engine.

#undef QT_WIDGETS_LIB // a GUI application without widgets is all the engine needs
#include <QtTest>

#include "doubles/fixedclock.h"
#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "doubles/recordingdesktop.h"
#include "doubles/scriptedalerts.h"
#include "doubles/scriptedfilepanels.h"
#include "tst_pdf_support.h"

#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/pdf/accountingpdfwriter.h"
#include "render/pdf/documentpaper.h"
#include "render/pdf/printonlypage.h"
#include "render/pdf/workingpdf.h"

#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTemporaryDir>

using namespace keft;
using keft::testing::pageTexts;
using keft::testing::renderAndWait;

namespace {

// Wraps a body fragment in a complete document with a doctype and a UTF-8 charset declaration, so
// most tests write only the markup they check; the text tests build their own document because the
// head is what they vary.
QString page(const QString &body)
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(body);
}

// A4 portrait in points with zero margins, for tests where the paper is not what is checked; the
// logo test relies on there being no page margin, since it samples a pixel near the top-left
// corner of the rendered page.
QPageLayout borderlessA4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

// Plain files, hidden ones included, so a staging file whose name starts with a dot is still
// counted; folders are left out, which is why the folder named taken.pdf never shows up in the
// lists compared against.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// Slots with no private state share one output folder and one engine; those that change the
// engine's timeout or must see a folder's exact contents build their own engine or temporary
// folder.
class PdfTest : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before the application object exists, which is when both settings have
    // to be made: Qt WebEngine needs shared OpenGL contexts set up front, and the environment flag
    // must be in place before the engine reads it. rendererSwitchesVariableIsLeftAsFound expects
    // exactly this value.
    static void initMain()
    {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // A switch of the user's own, in force before the engine starts.
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-logging");
    }

private slots:
    void paperAndMargins_data();
    void paperAndMargins();
    void printsOnThePaperOfTheLayout_data();
    void printsOnThePaperOfTheLayout();
    void longPageFlowsOntoSeveralPages();
    void pageIsHiddenFromTheScreenOnlyWhereThatIsSafe_data();
    void pageIsHiddenFromTheScreenOnlyWhereThatIsSafe();
    void relativeImagesLoadFromTheBaseFolder_data();
    void relativeImagesLoadFromTheBaseFolder();
    void textIsReadAsUtf8WhateverThePageDeclares_data();
    void textIsReadAsUtf8WhateverThePageDeclares();
    void pagesRunNoScriptAndReachNoNetwork();
    void failuresAreReportedAndWriteNothing_data();
    void failuresAreReportedAndWriteNothing();
    void cancelledJobWritesNothing();
    void documentReplacesTheOldFileWhole();
    void rendererSwitchesVariableIsLeftAsFound();
    void workingPdfWritesAndShowsFailures();
    void newerWorkingPdfSupersedesOlder_data();
    void newerWorkingPdfSupersedesOlder();
    void accountingPdfsInARow();

private:
    // Output names differ per test and per row (paper-2, logo-<tag>, utf8-<tag>), so rows never
    // overwrite one another; printsOnThePaperOfTheLayout scans this whole folder for leftover
    // staging files.
    QTemporaryDir m_dir;
    // Reused across slots, so tests that queue jobs on it wait for pendingCount to reach zero, and
    // the next test starts with an idle engine.
    PdfEngine m_engine;
};

// The setting is a QVariant so one row can leave it unset. The rows map 1 to legal, 2 to A4, 3 to
// JIS B4 and 4 to JIS B5; 0, 7, a negative number and no value all fall back to US letter. Framed
// margins are 40 points on the left, top and right and 60 at the bottom (QMarginsF order), and
// borderless means none.
void PdfTest::paperAndMargins_data()
{
    QTest::addColumn<QVariant>("paperSetting");
    QTest::addColumn<bool>("borderless");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSizeF>("points");
    QTest::addColumn<QMarginsF>("margins");

    const QMarginsF framed(40, 40, 40, 60);
    QTest::newRow("A4") << QVariant(2) << false << "iso-a4" << QSizeF(595, 842) << framed;
    QTest::newRow("A4 borderless") << QVariant(2) << true << "iso-a4" << QSizeF(595, 842) << QMarginsF();
    QTest::newRow("legal") << QVariant(1) << false << "na-legal" << QSizeF(612, 1008) << framed;
    QTest::newRow("JIS B4") << QVariant(3) << false << "jis-b4" << QSizeF(729, 1032) << framed;
    QTest::newRow("JIS B5") << QVariant(4) << false << "jis-b5" << QSizeF(516, 729) << framed;
    QTest::newRow("0 is letter") << QVariant(0) << false << "na-letter" << QSizeF(612, 792) << framed;
    QTest::newRow("7 is letter") << QVariant(7) << false << "na-letter" << QSizeF(612, 792) << framed;
    QTest::newRow("negative is letter") << QVariant(-2) << false << "na-letter" << QSizeF(612, 792) << framed;
    QTest::newRow("missing is letter") << QVariant() << false << "na-letter" << QSizeF(612, 792) << framed;
}

// Goes through the stored preferences rather than passing the number to documentPaper, so the
// unset row also covers what integer() returns for a missing key. Sizes are compared within a
// point because paper defined in millimetres is not whole points: A4 is 210 by 297 mm, 595.28 by
// 841.89 points, and JIS B4 is 257 by 364 mm, about 728.5 by 1031.8 points.
void PdfTest::paperAndMargins()
{
    QFETCH(QVariant, paperSetting);
    QFETCH(bool, borderless);
    QFETCH(QString, name);
    QFETCH(QSizeF, points);
    QFETCH(QMarginsF, margins);

    // A fresh folder per row, so one row's stored setting cannot leak into the next.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("prefs.plist"));
    defaults.setValue("tempPaperSize", paperSetting);
    defaults.setValue("printBorderless", borderless);

    QCOMPARE(documentPaper(defaults.integer("tempPaperSize")).name, name);
    const QPageLayout layout = documentPageLayout(defaults);
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    QVERIFY2(qAbs(size.width() - points.width()) <= 1 && qAbs(size.height() - points.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    QCOMPARE(layout.units(), QPageLayout::Point);
    QCOMPARE(layout.margins(), margins);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
}

void PdfTest::printsOnThePaperOfTheLayout_data()
{
    QTest::addColumn<int>("paperSetting");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("A4") << 2 << QSizeF(595, 842);
    QTest::newRow("letter") << 0 << QSizeF(612, 792);
    QTest::newRow("legal") << 1 << QSizeF(612, 1008);
}

// Builds the layout straight from documentPaper and documentMargins instead of from preferences,
// then reads the written PDF back: one page, the paper size within 1.5 points, and the umlauts,
// the ampersand entity and the euro sign extracted as text.
void PdfTest::printsOnThePaperOfTheLayout()
{
    QFETCH(int, paperSetting);
    QFETCH(QSizeF, points);

    const QString out = m_dir.filePath(QStringLiteral("paper-%1.pdf").arg(paperSetting));
    const QPageLayout layout(documentPaper(paperSetting).pageSize, QPageLayout::Portrait, documentMargins(false),
                             QPageLayout::Point);
    // The request is the HTML, the folder that relative URLs resolve against, the page layout and
    // the output path; the first check is that an answer came at all, the second that it reports a
    // written file, with the engine's error shown otherwise.
    const auto result = renderAndWait(m_engine, {page("<h1>Müller &amp; Söhne</h1><p>Total 1.234,56 €</p>"),
                                                 m_dir.path(), layout, out});
    QVERIFY(result);
    QVERIFY2(result->written(), qPrintable(result->error));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(out), QPdfDocument::Error::None);
    QCOMPARE(pdf.pageCount(), 1);
    const QSizeF size = pdf.pagePointSize(0);
    QVERIFY2(qAbs(size.width() - points.width()) <= 1.5 && qAbs(size.height() - points.height()) <= 1.5,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    const QString text = pdf.getAllText(0).text();
    QVERIFY2(text.contains(QStringLiteral("Müller & Söhne")) && text.contains(QStringLiteral("1.234,56 €")),
             qPrintable(text));
    // Written under a temporary name and renamed: nothing else is left beside it.
    QVERIFY(!filesIn(m_dir.path()).join(' ').contains(QStringLiteral(".keft-page")));
}

// 150 rows with framed A4 margins fill at least three pages. The first-page check looks for "Row
// 1" followed by a line break or a space, so that Row 10 to Row 19 and Row 100 to Row 150 cannot
// satisfy it; row 150's amount is 150 times 3, 450.00.
void PdfTest::longPageFlowsOntoSeveralPages()
{
    QString rows;
    for (int i = 1; i <= 150; ++i)
        rows += QStringLiteral("<tr><td>Row %1</td><td>%2.00</td></tr>").arg(i).arg(i * 3);
    const QString html = page(QStringLiteral("<table><thead><tr><th>Heading</th><th>Amount</th></tr></thead>%1</table>"
                                             "<p>THE END</p>").arg(rows));
    const QString out = m_dir.filePath("long.pdf");
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, documentMargins(false), QPageLayout::Point);
    const auto result = renderAndWait(m_engine, {html, m_dir.path(), layout, out});
    QVERIFY(result && result->written());

    const QStringList texts = pageTexts(out);
    QVERIFY2(texts.size() >= 3, qPrintable(QString::number(texts.size())));
    for (const QString &text : texts)
        QVERIFY2(text.contains(QStringLiteral("Heading")), "a table's header repeats on every page");
    QVERIFY(texts.last().contains(QStringLiteral("Row 150")));
    QVERIFY(texts.last().contains(QStringLiteral("THE END")));
    QVERIFY(texts.first().contains(QStringLiteral("Row 1\n")) || texts.first().contains(QStringLiteral("Row 1 ")));
}

// A design's HTML is the user's: the rule that hides a page from the screen goes only where it changes neither
// how the page parses (a doctype after it would no longer count) nor what loads before the print.
void PdfTest::pageIsHiddenFromTheScreenOnlyWhereThatIsSafe_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("hidden");

    const QString body = QStringLiteral("<html><head><title>t</title></head><body><p>Text</p></body></html>");
    // The rows expected to be hidden have no <style> of their own, which the test relies on to
    // find the inserted rule as the first <style>; a byte-order mark, a line break and spaces
    // before a lower-case doctype still count as a leading doctype.
    QTest::newRow("doctype") << "<!DOCTYPE html>" + body << true;
    QTest::newRow("doctype after a byte-order mark and space") << QStringLiteral("\uFEFF\n  <!doctype HTML>") + body << true;
    QTest::newRow("no doctype") << body << true;
    QTest::newRow("comment before the doctype") << "<!-- design 2 --><!DOCTYPE html>" + body << false;
    QTest::newRow("text only") << QStringLiteral("Something went wrong") << false;
    QTest::newRow("empty") << QString() << false;
    const QString withStyle = QStringLiteral("<!DOCTYPE html><html><head><style>%1</style></head><body>"
                                             "<p>Text</p></body></html>");
    // Each resource kind is matched however it is written, as the capitalised URL( and LINK show;
    // any of them leaves the page exactly as given.
    QTest::newRow("background image") << withStyle.arg("body { background: URL(paper.png) }") << false;
    QTest::newRow("image set") << withStyle.arg("body { background-image: image-set(\"a.png\" 1x) }") << false;
    QTest::newRow("web font") << withStyle.arg("@font-face { font-family: x; src: local(DejaVu Sans) }") << false;
    QTest::newRow("imported style sheet") << withStyle.arg("@import \"more.css\";") << false;
    QTest::newRow("linked style sheet") << "<!DOCTYPE html><LINK rel=stylesheet href=more.css>" + body << false;
    QTest::newRow("lazy image") << "<!DOCTYPE html><img loading=lazy src=Logo.png>" + body << false;
    QTest::newRow("frame") << "<!DOCTYPE html><iframe src=a.html></iframe>" + body << false;
}

// When nothing is to be hidden, the page must come back unchanged. Otherwise the first
// <style>...</style> is the inserted block: cutting it out must give the original byte for byte,
// the doctype must stand before it, and it must hold an @media screen rule.
void PdfTest::pageIsHiddenFromTheScreenOnlyWhereThatIsSafe()
{
    QFETCH(QString, html);
    QFETCH(bool, hidden);

    const QString loaded = printOnlyPage(html);
    if (!hidden) {
        QCOMPARE(loaded, html);
        return;
    }
    QVERIFY(loaded.size() > html.size());
    const qsizetype rule = loaded.indexOf(QStringLiteral("<style>"));
    QVERIFY(rule >= 0);
    // The page itself is kept whole around the rule, its doctype (if any) in front.
    const qsizetype ruleEnd = loaded.indexOf(QStringLiteral("</style>"), rule) + 8;
    QCOMPARE(loaded.left(rule) + loaded.mid(ruleEnd), html);
    // Case-insensitive so that both "<!DOCTYPE" and "<!doctype HTML>" are found; for the row
    // without a doctype, indexOf gives -1 and the order check passes on its first half.
    const qsizetype doctype = html.indexOf(QStringLiteral("<!doctype"), 0, Qt::CaseInsensitive);
    QVERIFY(doctype < 0 || doctype < rule);
    QVERIFY(loaded.mid(rule, ruleEnd - rule).contains(QStringLiteral("@media screen")));
}

// The padding sits inside an HTML comment, so it adds size without adding anything to the page.
// "Dense markup" repeats "<b>é</b>" 102,400 times, about a million bytes in UTF-8, with one
// element per repetition.
void PdfTest::relativeImagesLoadFromTheBaseFolder_data()
{
    QTest::addColumn<QString>("padding");
    QTest::addColumn<QString>("element");
    const QString image = QStringLiteral("<img src=\"Logo.png\" style=\"width:300px;height:300px\">");
    QTest::newRow("small page") << QString() << image;
    QTest::newRow("larger than a data URL may be") << QString(2100 * 1024, QLatin1Char('x')) << image;
    QTest::newRow("dense markup") << QStringLiteral("<b>\u00e9</b>").repeated(100 * 1024) << image;
    // Fetched only for an element the engine renders, so only where the page is laid out before its print.
    QTest::newRow("style background") << QString()
                                      << QStringLiteral("<div style=\"width:300px;height:300px;"
                                                        "background:url(Logo.png) 0 0 / 300px 300px\"></div>");
}

// A 50 by 50 red PNG is drawn at 300 by 300 CSS pixels, and the first page is rendered at 595 by
// 842 pixels, one pixel per point, so pixel (60, 60) falls inside the logo on a borderless page;
// it must be strongly red, which proves the relative URL loaded from the given folder.
void PdfTest::relativeImagesLoadFromTheBaseFolder()
{
    QFETCH(QString, padding);
    QFETCH(QString, element);

    QTemporaryDir folder;
    QImage logo(50, 50, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(folder.filePath("Logo.png")));
    const QString html = page(QStringLiteral("<!-- %1 -->%2<p>after the logo</p>").arg(padding, element));
    // Output named after the data tag, so each row keeps its own file in the shared folder.
    const QString out = m_dir.filePath(QStringLiteral("logo-%1.pdf").arg(QTest::currentDataTag()));
    const auto result = renderAndWait(m_engine, {html, folder.path(), borderlessA4(), out});
    QVERIFY(result);
    QVERIFY2(result->written(), qPrintable(result->error));

    QPdfDocument pdf;
    QCOMPARE(pdf.load(out), QPdfDocument::Error::None);
    const QImage image = pdf.render(0, QSize(595, 842));
    const QColor pixel = image.pixelColor(60, 60);
    QVERIFY2(pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60, qPrintable(pixel.name()));
    QVERIFY(pdf.getAllText(0).text().contains(QStringLiteral("after the logo")));
    // The staged copy of the page is gone.
    QCOMPARE(filesIn(folder.path()), QStringList{"Logo.png"});
}

// The builder hands over UTF-8 whatever a design declares, and a design may declare nothing: the engine reads it
// as UTF-8 both from the staged file and, where the folder takes no file, from a data URL.
void PdfTest::textIsReadAsUtf8WhateverThePageDeclares_data()
{
    // Each of the four heads is tried twice: once with a folder the page can be staged in, and
    // once with one that does not exist, which leaves the engine only a data URL.
    QTest::addColumn<QString>("head");
    QTest::addColumn<bool>("folderTakesFiles");
    const QList<std::pair<const char *, QString>> heads = {
        {"no declaration", QString()},
        {"declares Latin-1", QStringLiteral("<meta charset=\"iso-8859-1\">")},
        {"declares Latin-1 in a header", QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">")},
        {"own byte order mark", QStringLiteral("\uFEFF")}};
    for (const auto &[name, head] : heads) {
        QTest::addRow("%s, staged", name) << head << true;
        QTest::addRow("%s, data URL", name) << head << false;
    }
}

// The sample text holds Ł, ź and an en dash, which neither Latin-1 nor windows-1252 can encode, so
// a page read under its declared charset would not extract the string intact. In both cases the
// folder ends up empty: the staged copy is removed, and with the missing subfolder nothing was
// written.
void PdfTest::textIsReadAsUtf8WhateverThePageDeclares()
{
    QFETCH(QString, head);
    QFETCH(bool, folderTakesFiles);

    QTemporaryDir folder;
    const QString base = folderTakesFiles ? folder.path() : folder.filePath(QStringLiteral("missing"));
    const QString text = QStringLiteral("Gr\u00fc\u00dfe aus M\u00fcnchen: 12,50 \u20ac \u2013 \u0141\u00f3d\u017a");
    // A byte-order mark must be the very first character, so that row puts the head in front of
    // the doctype instead of inside <head>.
    const bool leadingMark = head.startsWith(QChar(0xFEFF));
    const QString html = leadingMark ? head + QStringLiteral("<!DOCTYPE html><html><body><p>%1</p></body></html>").arg(text)
                                     : QStringLiteral("<!DOCTYPE html><html><head>%1</head><body><p>%2</p></body></html>")
                                           .arg(head, text);
    const QString out = m_dir.filePath(QStringLiteral("utf8-%1.pdf").arg(QTest::currentDataTag()));
    const auto result = renderAndWait(m_engine, {html, base, borderlessA4(), out});
    QVERIFY(result);
    QVERIFY2(result->written(), qPrintable(result->error));
    const QStringList texts = pageTexts(out);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(text), qPrintable(texts.first()));
    QVERIFY(filesIn(folder.path()).isEmpty());
}

// A local listener on a port the system picks stands in for the network: the page points a
// stylesheet, an image and a frame at it, a script would replace STATIC with SCRIPTED, and a frame
// names a file in the base folder whose text must not appear.
void PdfTest::pagesRunNoScriptAndReachNoNetwork()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString remote = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());

    QTemporaryDir folder;
    QFile secret(folder.filePath("secret.txt"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("SECRETLINE");
    secret.close();

    const QString html = page(QStringLiteral(
        "<link rel=\"stylesheet\" href=\"%1style.css\"><img src=\"%1logo.png\">"
        "<p id=\"a\">STATIC</p><script>document.getElementById('a').textContent = 'SCRIPTED';</script>"
        "<iframe src=\"secret.txt\"></iframe><iframe src=\"%1frame\"></iframe>").arg(remote));
    const QString out = m_dir.filePath("closed.pdf");
    const auto result = renderAndWait(m_engine, {html, folder.path(), borderlessA4(), out});
    QVERIFY(result && result->written());

    const QString text = pageTexts(out).join('\n');
    QVERIFY(text.contains(QStringLiteral("STATIC")));
    QVERIFY(!text.contains(QStringLiteral("SCRIPTED")));
    QVERIFY(!text.contains(QStringLiteral("SECRETLINE")));
    // The page loads nothing after it has finished loading (no scripts): a connection it made is waiting in the
    // listener's queue by now, accepted or not.
    QVERIFY(!server.waitForNewConnection(0));
}

// Three ways to fail. A 1 ms timeout trips the watchdog. A default-constructed QPageLayout is
// invalid and gives no paper. And 2100 times 1024, that is 2,150,400 characters of padding,
// together with a folder that cannot exist, makes a page that can be neither staged nor passed as
// a data URL.
void PdfTest::failuresAreReportedAndWriteNothing_data()
{
    QTest::addColumn<QString>("baseFolder");
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<int>("timeoutMsecs");
    QTest::addColumn<int>("padding");

    QTest::newRow("watchdog") << QString() << borderlessA4() << 1 << 0;
    QTest::newRow("no paper to print on") << QString() << QPageLayout() << 30000 << 0;
    // A folder that cannot take the staged page leaves only a data URL, and this page is too large for one.
    QTest::newRow("large page cannot be staged") << "/nonexistent/folder" << borderlessA4() << 30000 << 2100 * 1024;
}

// Uses its own engine, so the tiny timeout never reaches the shared one. On failure the output
// folder must stay empty, with no partial PDF and no staging file, and the same engine must then
// write a normal page once the timeout is back at 30 seconds.
void PdfTest::failuresAreReportedAndWriteNothing()
{
    QFETCH(QString, baseFolder);
    QFETCH(QPageLayout, layout);
    QFETCH(int, timeoutMsecs);
    QFETCH(int, padding);

    PdfEngine engine;
    engine.setTimeout(timeoutMsecs);
    QTemporaryDir dir;
    const QString out = dir.filePath("failed.pdf");
    const QString html = page(QStringLiteral("<p>text</p><!-- %1 -->").arg(QString(padding, QLatin1Char('x'))));
    const auto result = renderAndWait(engine, {html, baseFolder.isEmpty() ? dir.path() : baseFolder, layout, out});
    QVERIFY(result);
    QCOMPARE(result->outcome, PdfResult::Failed);
    QVERIFY(!result->error.isEmpty());
    QVERIFY(filesIn(dir.path()).isEmpty());

    // The engine is still usable afterwards.
    engine.setTimeout(30000);
    const auto next = renderAndWait(engine, {page("<p>next</p>"), dir.path(), borderlessA4(), out});
    QVERIFY(next && next->written());
}

// render() returns an id at once and answers through the callback later. Cancelling right away
// must still answer that callback, exactly once, with Cancelled, while a later job is written as
// usual. Outcomes are compared only after pendingCount reaches zero, so a late answer for the
// first job would be caught.
void PdfTest::cancelledJobWritesNothing()
{
    const QString first = m_dir.filePath("cancelled.pdf");
    const QString second = m_dir.filePath("kept.pdf");
    QList<PdfResult::Outcome> outcomes;
    const quint64 id = m_engine.render({page("<p>one</p>"), m_dir.path(), borderlessA4(), first},
                                       [&](const PdfResult &r) { outcomes << r.outcome; });
    m_engine.cancel(id);
    const auto result = renderAndWait(m_engine, {page("<p>two</p>"), m_dir.path(), borderlessA4(), second});
    QVERIFY(result && result->written());
    QTRY_COMPARE(m_engine.pendingCount(), 0);
    QCOMPARE(outcomes, QList<PdfResult::Outcome>{PdfResult::Cancelled});
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(second));
}

// A PDF written again over the last one: the new pages in its place, nothing left beside it, and a folder that is
// gone reported rather than a file claimed.
void PdfTest::documentReplacesTheOldFileWhole()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("preview.pdf");
    // Each pass must leave preview.pdf alone in the folder, holding that pass's text, so the
    // second rendering replaced the first rather than adding a file beside it.
    for (const char *text : {"first rendering", "second rendering"}) {
        const auto result = renderAndWait(m_engine, {page(QStringLiteral("<p>%1</p>").arg(QLatin1String(text))),
                                                     dir.path(), borderlessA4(), out});
        QVERIFY(result);
        QVERIFY2(result->written(), qPrintable(result->error));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("preview.pdf")});
        QVERIFY2(pageTexts(out).join(' ').contains(QLatin1String(text)), qPrintable(pageTexts(out).join(' ')));
    }

    // A folder that is gone, and a name a folder has taken.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    // A missing subfolder and a path a folder already holds must both fail with an error and leave
    // the folder as it was: the earlier preview.pdf and nothing else.
    for (const char *name : {"removed/preview.pdf", "taken.pdf"}) {
        const auto failed = renderAndWait(m_engine, {page("<p>text</p>"), dir.path(), borderlessA4(), dir.filePath(name)});
        QVERIFY(failed);
        QCOMPARE(failed->outcome, PdfResult::Failed);
        QVERIFY(!failed->error.isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("preview.pdf")});
    }
}

// The engine adds its renderer's switches to the user's while it starts; afterwards the variable is as the user
// set it, so that programs started from here do not inherit the engine's.
void PdfTest::rendererSwitchesVariableIsLeftAsFound()
{
    // Relies on initMain having set the variable; a render in between must leave its value exactly
    // as it was before.
    const QByteArray before = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QCOMPARE(before, QByteArray("--disable-logging"));
    QTemporaryDir dir;
    const auto result = renderAndWait(m_engine, {page("<p>text</p>"), dir.path(), borderlessA4(), dir.filePath("a.pdf")});
    QVERIFY(result && result->written());
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), before);
}

// WorkingPdf writes to one fixed path and reports through a bool callback. The first render
// succeeds with no alert. The timeout is then cut to 1 ms on this test's own engine, so later jobs
// fail: a failed design preview must delete the earlier file, show one alert with that title,
// message and single OK button, and write one log line.
void PdfTest::workingPdfWritesAndShowsFailures()
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("prefs.plist"));
    defaults.setValue("tempPaperSize", 2);
    ScriptedAlerts alerts;
    MemoryLog log;
    PdfEngine engine;
    WorkingPdf working(engine, defaults, alerts, log, dir.filePath("Invoice.pdf"), dir.path());

    std::optional<bool> written;
    working.createPDF(page("<p>PREVIEW</p>"), [&](bool ok) { written = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 60000);
    QVERIFY(*written);
    QCOMPARE(pageTexts(working.pdfPath()).size(), 1);
    QVERIFY(alerts.shown().empty());

    // A failure never leaves the previous document in place of the new one.
    engine.setTimeout(1);
    written.reset();
    working.createTemplatePDF(page("<p>DESIGN</p>"), [&](bool ok) { written = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 60000);
    QVERIFY(!*written);
    QVERIFY(!QFile::exists(working.pdfPath()));
    QCOMPARE(alerts.shown().size(), size_t(1));
    QCOMPARE(alerts.shown().front().title, QStringLiteral("Ooops!"));
    QCOMPARE(alerts.shown().front().message, QStringLiteral("Something went really wrong while creating the design preview."));
    QCOMPARE(alerts.shown().front().buttons, QStringList{"OK"});
    QCOMPARE(log.lines.size(), 1);

    // The timeout is still 1 ms, so this preview fails as well, and its alert must carry the
    // preview's own message rather than the design preview's.
    written.reset();
    working.createPDF(page("<p>PREVIEW</p>"), [&](bool ok) { written = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(written.has_value(), 60000);
    QCOMPARE(alerts.shown().back().message, QStringLiteral("Something went really wrong while creating the preview."));
}

namespace {

// Runs `action` once, when the first queued call reaches `target` after `path` has appeared: the engine has just
// written the file and its answer is on the way.
class WhenFileWritten final : public QObject
{
public:
    // Filters every event sent to the target until it is destroyed; the target must outlive this
    // object, because the destructor removes the filter through the stored pointer.
    WhenFileWritten(QObject *target, QString path, std::function<void()> action)
        : m_target(target), m_path(std::move(path)), m_action(std::move(action))
    {
        target->installEventFilter(this);
    }
    ~WhenFileWritten() override { m_target->removeEventFilter(this); }

protected:
    // QEvent::MetaCall is the event Qt posts for a queued call, so the action runs when the first
    // queued call reaches the target after the file exists. std::exchange empties m_action before
    // calling it, so it runs at most once even if it queues further calls; returning false lets
    // the event through.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && m_action && QFile::exists(m_path))
            std::exchange(m_action, nullptr)();
        return false;
    }

private:
    QObject *m_target;
    QString m_path;
    std::function<void()> m_action;
};

} // namespace

void PdfTest::newerWorkingPdfSupersedesOlder_data()
{
    QTest::addColumn<bool>("olderAlreadyWritten");
    QTest::newRow("older still loading") << false;
    QTest::newRow("older written, its answer on the way") << true;
}

// The older job's callback must never run. The newer job is started either at once, while the
// older one is loading, or from WhenFileWritten, just after the older file exists and its answer
// is queued. The second comparison, made after the engine has gone idle, catches an older answer
// that arrives late, and the file must hold only the newer text.
void PdfTest::newerWorkingPdfSupersedesOlder()
{
    QFETCH(bool, olderAlreadyWritten);

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("prefs.plist"));
    ScriptedAlerts alerts;
    MemoryLog log;
    WorkingPdf working(m_engine, defaults, alerts, log, dir.filePath("Invoice.pdf"), dir.path());

    QStringList answered;
    auto newer = [&] {
        working.createPDF(page("<p>NEWER</p>"), [&](bool ok) {
            answered << (ok && QFile::exists(working.pdfPath()) ? "newer" : "newer failed or missing");
        });
    };
    working.createPDF(page("<p>OLDER</p>"), [&](bool) { answered << "older"; });
    // Held in an optional, so the filter exists only for the row that needs it and is removed when
    // the test returns.
    std::optional<WhenFileWritten> trigger;
    if (olderAlreadyWritten)
        trigger.emplace(&m_engine, working.pdfPath(), newer);
    else
        newer();
    QTRY_COMPARE_WITH_TIMEOUT(answered, QStringList{"newer"}, 60000);
    QTRY_COMPARE(m_engine.pendingCount(), 0);
    QCOMPARE(answered, QStringList{"newer"});
    const QString text = pageTexts(working.pdfPath()).join('\n');
    QVERIFY(text.contains(QStringLiteral("NEWER")) && !text.contains(QStringLiteral("OLDER")));
}

// The session's render mode is set to DeliverySlip before anything is queued. The HTML callback
// records, for each invoice, whether the mode read as anything but Normal; all three must read
// Normal, and the session must be back at Normal both right after queueing and after the writes.
void PdfTest::accountingPdfsInARow()
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("prefs.plist"));
    FixedClock clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
    ManualScheduler scheduler;
    ScriptedAlerts alerts;
    ScriptedFilePanels panels;
    RecordingDesktop desktop;
    MemoryLog log;
    Session session(defaults, {clock, scheduler, alerts, panels, desktop, log});
    session.setRenderMode(RenderMode::DeliverySlip);
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QVERIFY2(context, qPrintable(error));

    QList<bool> modesSeen;
    // The writer takes the engine, the session, a callback that turns an invoice into HTML, and
    // the folder used as the base for the pages.
    AccountingPdfWriter writer(m_engine, session, [&](Record &invoice) {
        modesSeen << (session.renderMode() != RenderMode::Normal);
        return page(QStringLiteral("<h1>Invoice %1</h1>").arg(invoice.text("number")));
    }, dir.path());
    QSignalSpy allWritten(&writer, &AccountingPdfWriter::allWritten);

    QStringList paths;
    for (const QString number : {"2024-001", "2024-002", "2024-003"}) {
        Record *invoice = context->insert("Invoice");
        invoice->setValue("number", number);
        // The number without hyphens, then a 1-based position: "2024-001" becomes 2024001_1.pdf.
        // An empty file is created there first, so only a real write passes the text check later.
        paths << dir.filePath(QStringLiteral("%1_%2.pdf").arg(QString(number).remove('-')).arg(paths.size() + 1));
        QFile stale(paths.last()); // an earlier export's file must not pass for this one
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        writer.writeLedvarImportPDFForInvoice(*invoice, paths.last());
    }
    // All three are still pending right after the loop, so writing happens after these calls
    // return; allWritten must then fire once for the whole batch, not once per file.
    QCOMPARE(writer.pendingCount(), 3);
    QCOMPARE(session.renderMode(), RenderMode::Normal);
    QCOMPARE(modesSeen, (QList<bool>{false, false, false}));

    QVERIFY(allWritten.wait(60000));
    QCOMPARE(allWritten.size(), 1);
    QCOMPARE(writer.pendingCount(), 0);
    for (int i = 0; i < paths.size(); ++i)
        QVERIFY(pageTexts(paths[i]).value(0).contains(QStringLiteral("Invoice 2024-00%1").arg(i + 1)));
    QCOMPARE(session.renderMode(), RenderMode::Normal);
    QVERIFY(log.lines.isEmpty());
}

QTEST_MAIN(PdfTest)
#include "tst_pdf.moc"
