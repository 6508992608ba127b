/*
 * Exercises the preview window, the design sheet, the page strip and the thumbnail helpers through
 * a PreviewFixture that owns a window, a session, user defaults and a render engine. Most tests
 * trigger a named window action, block on a PreviewActions or ZKPDFCollectionView signal through
 * PreviewFixture::waitFor, then read the shown PDF document, the strip, or the PDF files written
 * into the fixture's working folder. The thumbnail and geometry tests call the helpers directly,
 * several of them on a PDF that threePagePdf builds in memory. A test that installs German
 * translations removes them again through a scope guard, so the tests after it run untranslated.
 */
#include "eventshandled.h"
#include "previewfixture.h"

#include "app/preview/designsheet.h"
#include "widgets/fittedpdfview.h"
#include "widgets/pdfcollectionview.h"
#include "app/preview/previewwindow.h"
#include "widgets/thumbnailitem.h"
#include "widgets/thumbnailpdf.h"
#include "app/mainwindow/textsheet.h"
#include "records/settings/userdefaults.h"

#include "app/mainwindow/textfields.h"
#include "app/translations.h"
#include "render/seeding/builtindesigns.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QPainter>
#include <QPdfWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace keft;
using namespace keft::test;

namespace {

// Builds an A4 PDF in memory with three pages, each holding the text "page N" at 500,500. newPage
// is called only before pages 2 and 3, so the first page is not left blank and there are exactly
// three pages.
QByteArray threePagePdf()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            writer.newPage();
        painter.drawText(QPointF(500, 500), QStringLiteral("page %1").arg(page));
    }
    // Ending the painter finishes the PDF in the buffer; the buffer's data is read only after
    // that.
    painter.end();
    return buffer.data();
}

} // namespace

class PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an action that needs a design, while the fixture below adds a document but no
    // design.
    void withoutDesignNothingOpens_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("preview") << "showPreview:";
        QTest::newRow("design sheet") << "showTemplateSheet:";
        QTest::newRow("print") << "printInvoice:";
        QTest::newRow("save as PDF") << "pdfInvoice:";
    }
    void withoutDesignNothingOpens()
    {
        QFETCH(QString, action);
        PreviewFixture f;
        f.document(1, 0);
        namedAction(f.window, action)->trigger();
        // The missing design message is the only alert, and none of the preview window, the design
        // sheet or the export sheet shows. The export sheet may not exist yet, and no rendering is
        // queued with the engine.
        QCOMPARE(f.alertMessages(), QStringList{"No design available. Please download or create a design."});
        QVERIFY(!f.preview().previewWindow()->isVisible());
        QVERIFY(!f.preview().designSheet()->isVisible());
        QVERIFY(!f.exports().sheet() || !f.exports().sheet()->isVisible());
        QCOMPARE(f.engine.pendingCount(), 0);
    }

    // The strip lists every page of the document shown and follows the view both ways; a toggle closes it.
    void previewShowsPagesAndStripFollows()
    {
        PreviewFixture f;
        f.design(QStringLiteral("Three"), {"first", "second", "third"});
        f.document(1, 0);
        PreviewWindow *preview = f.preview().previewWindow();
        f.trigger("showPreview:");
        QVERIFY(preview->isVisible());
        QVERIFY(preview->indicator()->isVisible()); // the engine is at work
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QVERIFY(!preview->indicator()->isVisible());
        QCOMPARE(preview->document()->pageCount(), 3);
        ZKPDFCollectionView *strip = preview->strip();
        // The strip labels its pages from 1, one label per page of the shown document.
        QCOMPARE(strip->labels(), QStringList({"1", "2", "3"}));
        // Waits for imagesReady only while images are still pending.
        if (strip->pendingImages() > 0)
            QVERIFY(PreviewFixture::waitFor(strip, &ZKPDFCollectionView::imagesReady));
        const QSizeF page = preview->document()->pagePointSize(0);
        // Strip images are a quarter of the page's point size. For example, a 600×800-point page
        // gives a 150×200 image.
        QCOMPARE(strip->imageAt(0).size(), (page * 0.25).toSize());

        // Following works both ways: selecting strip row 1 moves the view to page 1, and jumping
        // the view to page 2 selects row 2.
        strip->setCurrentIndex(strip->model()->index(1, 0));
        QCOMPARE(preview->pdfView()->pageNavigator()->currentPage(), 1);
        preview->pdfView()->pageNavigator()->jump(2, QPointF(), 0);
        QCOMPARE(strip->selectionModel()->selectedIndexes().value(0).row(), 2);

        // A second trigger of the same action closes the preview, and the strip stops observing
        // the view.
        f.trigger("showPreview:");
        QVERIFY(!preview->isVisible());
        QVERIFY(!strip->isObserving());
        strip->removeObservers(); // stopping twice is harmless
        strip->setObservers();
        strip->setObservers(); // starting twice registers nothing more
        // After observers are set again, a jump in the view still selects exactly one strip row.
        preview->pdfView()->pageNavigator()->jump(0, QPointF(), 0);
        QCOMPARE(strip->selectionModel()->selectedIndexes().size(), 1);
    }

    // The first paint that shows the new document draws its page (not blank paper), and the strip's images
    // wait until it has: they would hold the PDF library while the page waits.
    void viewDrawsThePageBeforeTheStrip()
    {
        PreviewFixture f;
        // A black background behind the first page's text gives dark pixels that can be counted
        // further down.
        f.design(QStringLiteral("Two"), {"<span style=\"background:#000\">XXXXXXXX</span>", "second"});
        f.document(1, 0);
        PreviewWindow *preview = f.preview().previewWindow();
        FittedPdfView *view = preview->pdfView();
        // These stay -1 until the first pagePainted signal records the page painted and the
        // strip's pending image count at that moment.
        int pendingAtFirstPaint = -1;
        int firstPainted = -1;
        connect(view, &FittedPdfView::pagePainted, this, [&](int page) {
            if (firstPainted < 0) {
                firstPainted = page;
                pendingAtFirstPaint = preview->strip()->pendingImages();
            }
        });
        view->setUpdatesEnabled(false); // a window system that lets the view paint late
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QVERIFY(test::eventsHandled());
        // While the view cannot paint, both strip images are still pending.
        QCOMPARE(preview->strip()->pendingImages(), 2);
        view->setUpdatesEnabled(true);
        QTRY_COMPARE(view->paintedPage(), 0);
        QCOMPARE(firstPainted, 0);
        // At the first paint both images were still pending, so the page was drawn before any
        // strip image was made.
        QCOMPARE(pendingAtFirstPaint, 2);
        QVERIFY(PreviewFixture::waitFor(preview->strip(), &ZKPDFCollectionView::imagesReady));

        // The page lies wholly inside the viewport, and its width-to-height ratio is within 0.01
        // of the page's point size.
        const QRect page = view->pageRect();
        QVERIFY(view->viewport()->rect().contains(page));
        const QSizeF points = preview->document()->pagePointSize(0);
        QVERIFY(qAbs(double(page.width()) / page.height() - points.width() / points.height()) < 0.01);
        const QImage shown = view->viewport()->grab().toImage();
        // Samples every second pixel in both directions and counts those with a gray value under
        // 64 as ink.
        int ink = 0;
        for (int y = page.top(); y <= page.bottom(); y += 2)
            for (int x = page.left(); x <= page.right(); x += 2)
                ink += qGray(shown.pixel(x, y)) < 64;
        QVERIFY2(ink > 20, "the page's black text is drawn");
        // A point 3 pixels above the page's bottom edge, at its horizontal centre, must be white
        // paper.
        QCOMPARE(QColor(shown.pixel(page.center().x(), page.bottom() - 3)), QColor(Qt::white));

        // A jump to the second page is painted too, not only the first page shown.
        preview->pdfView()->pageNavigator()->jump(1, QPointF(), 0);
        QTRY_COMPARE(view->paintedPage(), 1);
    }

    void newDocumentReplacesItems()
    {
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"one", "two", "three"});
        f.document(1, 0);
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        ZKPDFCollectionView *strip = f.preview().previewWindow()->strip();
        QCOMPARE(strip->labels().size(), 3);
        // Replacing the first arranged design's invoice markup with a single word makes the next
        // rendering one page long.
        f.session.designArrayController.arrangedObjects().first()->setValue(
            QStringLiteral("invoice"), QStringLiteral("<html><body>only</body></html>"));
        f.preview().generatePreview();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QCOMPARE(strip->labels(), QStringList{"1"});
        // An empty path stands for a failed rendering; the strip keeps the single label it had.
        f.preview().previewWindow()->showPdf(QString()); // a rendering that failed: the pages shown stay
        QCOMPARE(strip->labels(), QStringList{"1"});
    }

    // A reminder or slip renders into the preview without starting the strip's synchronisation, and a strip out
    // of step is not shown; when its rendering fails, the view keeps the document it showed.
    void reminderAndSlipRenderings_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("reminder") << "generateReminder:";
        QTest::newRow("slip") << "generateSlip:";
    }
    void reminderAndSlipRenderings()
    {
        QFETCH(QString, action);
        PreviewFixture f;
        f.design(QStringLiteral("A"), {"first", "second", "third"});
        f.document(1, 0);
        PreviewWindow *preview = f.preview().previewWindow();
        ZKPDFCollectionView *strip = preview->strip();
        // The preview is opened and closed first, so the strip has observed and stopped before the
        // action runs.
        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        f.trigger("showPreview:");
        QVERIFY(!strip->isObserving());

        namedAction(f.window, action)->trigger();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QVERIFY(preview->isVisible());
        QVERIFY(!strip->isObserving());
        QVERIFY(!strip->isVisible());
        QVERIFY(f.alerts.shown().empty());

        // The next file cannot be written where the preview's file goes.
        const QString file = f.workingFolder + QStringLiteral("/Preview.pdf");
        // Removing the written file and creating a directory at its path makes the next write
        // fail.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        namedAction(f.window, action)->trigger();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        QCOMPARE(f.alertMessages(), QStringList{"Something went really wrong while creating the preview."});
        QVERIFY(!strip->isObserving());
        // The view still holds the three-page document of the earlier successful rendering, whose
        // first page reads "first".
        QCOMPARE(preview->document()->pageCount(), 3);
        QVERIFY(preview->document()->getAllText(0).text().contains(QLatin1String("first")));
    }

    // The reminder and slip renderings set the mode that later renderings (the export sheet's) keep.
    void modesStayInForce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        QTest::newRow("reminder") << "generateReminder:" << "Mahnung Eins";
        QTest::newRow("slip") << "generateSlip:" << "Lieferschein Zwei";
        QTest::newRow("preview") << "showPreview:" << "Rechnung Drei";
    }
    void modesStayInForce()
    {
        QFETCH(QString, action);
        QFETCH(QString, expected);
        PreviewFixture f;
        // The design's only page prints %LETTERTITLE%, so the PDF text shows which title the
        // current mode chose.
        f.design(QStringLiteral("A"), {"%LETTERTITLE%"});
        f.document(1, 2, true, {{"title", "Rechnung Drei"}});
        f.session.setRenderMode(RenderMode::PaymentReminder); // an earlier mode that the action must replace
        setFieldText(f.window.reminderSheet()->findChild<QWidget *>("reminderTitleField"), "Mahnung Eins");
        setFieldText(f.window.slipSheet()->findChild<QWidget *>("slipTitleField"), "Lieferschein Zwei");
        namedAction(f.window, action)->trigger();
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        // The rendered preview shows the title of the mode the action set: the reminder field, the
        // slip field or the document's own title.
        QVERIFY(pdfText(f.workingFolder + "/Preview.pdf").contains(expected));
        f.preview().previewWindow()->close();

        // The export that follows is rendered after the preview is closed and, per the row, shows
        // the same title, so the mode stayed in force.
        f.trigger("pdfInvoice:");
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        QVERIFY(pdfText(f.session.pdfPath()).contains(expected));
        QVERIFY(f.exports().sheet()->isVisible());
        f.exports().cancelExport();
    }

    // A reminder of a partly paid invoice asks for what is still owed: printed by a built-in design, it names the
    // total, the amount paid and the amount due, in the desktop's language; one paid in nothing names no figures.
    void reminderOfAPartlyPaidInvoiceNamesTheAmountDue_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QStringList>("expected");
        // The total is 595 and 200 is paid, so 395 is due. The conditions text added below
        // supplies "Please transfer" in every row.
        QTest::newRow("English") << false << 200.0
                                 << QStringList{"Invoice total: 595.00 EUR", "Already paid: 200.00 EUR",
                                                "Amount due: 395.00 EUR", "Please transfer"};
        QTest::newRow("German") << true << 200.0
                                << QStringList{"Rechnungsbetrag: 595.00 EUR", "Bereits bezahlt: 200.00 EUR",
                                               "Offener Betrag: 395.00 EUR", "Please transfer"};
        QTest::newRow("nothing paid") << false << 0.0 << QStringList{"Please transfer"};
    }
    void reminderOfAPartlyPaidInvoiceNamesTheAmountDue()
    {
        QFETCH(bool, german);
        QFETCH(double, paid);
        QFETCH(QStringList, expected);
        if (german)
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        // On leaving the test, removes and deletes every translator that is a child of the
        // application, so later rows and tests run untranslated.
        const auto english = qScopeGuard([] {
            for (QTranslator *table : QCoreApplication::instance()->findChildren<QTranslator *>()) {
                QCoreApplication::removeTranslator(table);
                delete table;
            }
        });
        PreviewFixture f;
        // Loads the built-in designs; the reminder is then printed by one of them instead of a
        // design made by the fixture.
        QVERIFY(loadTemplates(*f.context, f.defaults, f.log));
        f.defaults.setValue(QStringLiteral("tempRemConditions"), QStringLiteral("Please transfer the rest."));
        f.session.designArrayController.rearrange();
        f.document(1, paid > 0 ? 4 : 2, true,
                   {{"amount", 595.0}, {"paidAmount", paid}, {"currency", "EUR"}, {"due", f.clock.now().addDays(-10)}});
        f.trigger("openReminderSheet:");
        TextSheet *sheet = f.window.reminderSheet();
        QVERIFY(sheet->isVisible());
        QTest::mouseClick(sheet->findChild<QPushButton *>("generateReminder:"), Qt::LeftButton);
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        // The page's text as the PDF gives it back breaks lines inside words now and then: compared without spaces.
        const auto bare = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        const QString text = bare(pdfText(f.workingFolder + "/Preview.pdf"));
        for (const QString &line : expected)
            QVERIFY2(text.contains(bare(line)), qPrintable(line));
        // A due-amount line appears exactly when something was paid; the row with nothing paid
        // shows it in neither language.
        QCOMPARE(text.contains(QLatin1String("Amountdue")) || text.contains(QLatin1String("OffenerBetrag")), paid > 0);
    }

    // Choosing a design stores it at once; OK closes the sheet and the choice stays.
    void designSheetStoresTheChoiceAtOnce()
    {
        PreviewFixture f;
        f.design(QStringLiteral("Alpha"), {"alpha page"});
        f.design(QStringLiteral("Beta"), {"beta page"});
        f.document(1, 0);
        f.trigger("showTemplateSheet:");
        DesignSheet *sheet = f.preview().designSheet();
        QVERIFY(sheet->isVisible());
        // OK stays disabled until the sheet's first rendering is shown.
        QVERIFY(!sheet->okButton()->isEnabled());
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        QVERIFY(sheet->okButton()->isEnabled());
        QCOMPARE(sheet->designs()->count(), 2);

        // Selecting row 1 writes selectedDesign at once and disables OK again until that design's
        // rendering is shown.
        sheet->designs()->setCurrentRow(1);
        QCOMPARE(f.defaults.integer("selectedDesign"), 1);
        QVERIFY(!sheet->okButton()->isEnabled());
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        QVERIFY(pdfText(f.workingFolder + "/DesignSheet.pdf").contains("beta page"));
        QTest::mouseClick(sheet->okButton(), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        // After OK, the design controller's selection matches the stored choice.
        QCOMPARE(f.session.designArrayController.selectionIndex(), 1);
    }

    void thumbnailFromData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("made");
        const QByteArray pdf = threePagePdf();
        // Valid page indexes are 0 to 2. Index 3 or -1, data that only starts like a PDF, and
        // empty data all give a null image.
        QTest::newRow("first page") << pdf << 0 << true;
        QTest::newRow("last page") << pdf << 2 << true;
        QTest::newRow("past the end") << pdf << 3 << false;
        QTest::newRow("negative") << pdf << -1 << false;
        QTest::newRow("not a PDF") << QByteArray("%PDF-1.4 garbage") << 0 << false;
        QTest::newRow("nothing") << QByteArray() << 0 << false;
    }
    void thumbnailFromData()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, pageIndex);
        QFETCH(bool, made);
        ThumbnailPDF thumbnail;
        thumbnail.setIndexPage(pageIndex);
        const QImage image = thumbnail.thumbnailFromData(data, 160);
        QCOMPARE(!image.isNull(), made);
        // A thumbnail made for size 160 has 160 as its longer side.
        if (made)
            QCOMPARE(qMax(image.width(), image.height()), 160);
        // The requested size is kept even when no image could be made.
        QCOMPARE(thumbnail.imageSize(), 160);
    }

    // A page lies on white paper: what the page leaves unpainted is white, and a half-covered pixel at a letter's
    // edge is what the letter over white paper gives.
    void pageLiesOnPaper()
    {
        QBuffer buffer;
        buffer.setData(threePagePdf());
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument document;
        document.load(&buffer);
        // Renders page 0 at half its point size.
        const QSize size = (document.pagePointSize(0) * 0.5).toSize();
        const QImage page = pageOnPaper(document, 0, size);
        QCOMPARE(page.format(), QImage::Format_RGB32);
        QCOMPARE(page.size(), size);
        // The expected image is the page as rendered, with its transparency, drawn over a white
        // RGB32 image.
        const QImage drawn = document.render(0, size);
        QImage expected(size, QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter(&expected).drawImage(0, 0, drawn);
        int partial = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb a = page.pixel(x, y), b = expected.pixel(x, y);
                // Counts pixels the rendering covers only in part, which lie at the smoothed edges
                // of letters.
                partial += qAlpha(drawn.pixel(x, y)) > 0 && qAlpha(drawn.pixel(x, y)) < 255;
                // Each channel may differ from the expected composite by at most 1.
                QVERIFY2(qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1,
                         qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(partial > 0); // the text's smoothed edges were compared
        QCOMPARE(page.pixel(0, 0), qRgb(255, 255, 255));
    }

    void thumbnailItemGeometry_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<double>("reduction");
        QTest::addColumn<QRect>("rect");
        // 300×400 into 150×150 gives the reduction min(150/300, 150/400) = 0.375, an image
        // 112.5×150 rounded to 113 wide, and a left offset of (150 − 112.5)/2 = 18.75, shown as
        // 19. A larger view keeps the reduction at 1 and centres the image.
        QTest::newRow("scaled down") << QSizeF(300, 400) << QSizeF(150, 150) << 0.375 << QRect(19, 0, 113, 150);
        QTest::newRow("never up") << QSizeF(300, 400) << QSizeF(400, 500) << 1.0 << QRect(50, 50, 300, 400);
        QTest::newRow("one side equal") << QSizeF(300, 400) << QSizeF(300, 500) << 1.0 << QRect(0, 50, 300, 400);
    }
    void thumbnailItemGeometry()
    {
        QFETCH(QSizeF, image);
        QFETCH(QSizeF, view);
        QFETCH(double, reduction);
        QFETCH(QRect, rect);
        QCOMPARE(imageReduction(image, view), reduction);
        QCOMPARE(imageRectInImageView(image, view), rect);
    }

    void labelShrinksToFit()
    {
        QFont font;
        font.setPointSize(11);
        const QString label = QStringLiteral("1234567890");
        // Asks for a point size at which the 11-point label fits in half its own width.
        const int size = shrunkPointSize(label, font, QFontMetrics(font).horizontalAdvance(label) / 2);
        QVERIFY(size < 11 && size >= 1);
        QFont shrunk = font;
        shrunk.setPointSize(size);
        // Either the shrunk label fits that width, or the size stopped at its floor of 1.
        QVERIFY(size == 1 || QFontMetrics(shrunk).horizontalAdvance(label) <= QFontMetrics(font).horizontalAdvance(label) / 2);
        // With no room at all, the size bottoms out at 1, not 0.
        QCOMPARE(shrunkPointSize(label, font, 1), 1);
        // When the label already fits, the starting size of 11 is kept.
        QCOMPARE(shrunkPointSize(QStringLiteral("1"), font, 500), 11);
    }
};

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
