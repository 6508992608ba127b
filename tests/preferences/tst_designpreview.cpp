// The design preview: the sample document through the selected design into the working PDF, shown, closed on the
// second request, printed with the job title.

#include "preferences/designs/designlibrary.h"
#include "preferences/preview/designpreview.h"
#include "records/store/record.h"
#include "render/html/designtexts.h"
#include "render/pdf/pdfengine.h"
#include "widgets/fittedpdfview.h"
#include "widgets/pdfcollectionview.h"

#include "../records/sessionfixture.h"

#include <QPdfDocument>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using namespace keft;

// Each test builds its own session fixture, design library, PDF engine and preview, so no state
// carries from one test to the next; PDF creation is awaited through the pdfCreated signal.
class TestDesignPreview : public QObject {
    Q_OBJECT
private slots:
    // With an empty library, previewDesign raises exactly one alert on the session's alerts and
    // never shows the preview.
    void noDesignSaysSo()
    {
        test::SessionFixture fixture;
        DesignLibrary library(fixture.session);
        PdfEngine engine;
        DesignPreview preview(fixture.session, library, engine, fixture.dir.filePath("Keft/Invoice.pdf"));
        preview.previewDesign();
        QCOMPARE(fixture.alerts.shown().size(), size_t(1));
        QCOMPARE(fixture.alerts.shown().front().message, "No design available. Please download or create a design.");
        QVERIFY(!preview.isVisible());
    }

    // One added design sits at index 0. The company name "Acme" set here becomes the head of the
    // print job title.
    void previewShowsAndPrints()
    {
        test::SessionFixture fixture;
        fixture.defaults.setValue("prefsName", "Acme");
        DesignLibrary library(fixture.session);
        library.addDesign();
        PdfEngine engine;
        QStringList printed;
        // The print hook stands in for printing: when called, it checks that the PDF path exists
        // and records the title it was handed.
        DesignPreview preview(fixture.session, library, engine, fixture.dir.filePath("Keft/Invoice.pdf"),
                              [&](const QString &path, const QString &title) {
                                  QVERIFY(QFile::exists(path));
                                  printed << title;
                              });
        // The spy is attached before previewDesign because the PDF is made asynchronously; wait
        // allows up to 60000 ms for it.
        QSignalSpy created(&preview, &DesignPreview::pdfCreated);
        preview.previewDesign();
        QVERIFY(preview.isVisible());
        // The busy indicator is visible while rendering runs and is hidden again once pdfCreated
        // reports true.
        QVERIFY(preview.indicator()->isVisible());
        QVERIFY(created.wait(60000));
        QCOMPARE(created.first().first().toBool(), true);
        QVERIFY(!preview.indicator()->isVisible());
        // The document preview's page view and strip: every page listed, the first one shown.
        const int pages = preview.document()->pageCount();
        QVERIFY(pages >= 1);
        QCOMPARE(preview.pdfView()->document(), preview.document());
        // QTRY because the strip fills its labels and thumbnails after the document loads; labels
        // count from "1".
        QTRY_COMPARE(preview.strip()->labels().size(), pages);
        QCOMPARE(preview.strip()->labels().first(), "1");
        QTRY_COMPARE(preview.strip()->pendingImages(), 0);
        QVERIFY(!preview.strip()->imageAt(0).isNull());
        // The screenshot is taken only when the variable names a folder; the short wait lets
        // pending painting finish first.
        if (const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QTest::qWait(300);
            preview.grab().save(folder + "/design_preview.png");
        }
        // Previewing stores the chosen design index and clears isMainPreviewAction, so the preview
        // counts as coming from the preferences.
        QCOMPARE(fixture.defaults.integer("selectedDesign"), 0);
        QCOMPARE(fixture.defaults.object("isMainPreviewAction"), QVariant(false));

        // Printing calls the hook once; the same title is also kept in currentPrintJobTitle.
        preview.printPreview();
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed.first().startsWith("Acme - Invoice - "));
        QCOMPARE(fixture.defaults.string("currentPrintJobTitle"), printed.first());

        preview.previewDesign();  // the second request closes it and renders nothing
        QVERIFY(!preview.isVisible());
        // Closing stops the strip observing the document and leaves no render job queued in the
        // engine.
        QVERIFY(!preview.strip()->isObserving());
        QCOMPARE(engine.pendingCount(), 0);
    }

    // A design without its CSS or row still previews: the page says the design is broken, nothing fails.
    void brokenDesignStillPreviews()
    {
        test::SessionFixture fixture;
        // The design goes straight into the context with only a title and an invoice template, so
        // it has no CSS; the library's selection is set by hand.
        Record *design = fixture.context->insert("Design");
        design->setValue("title", "Broken");
        design->setValue("invoice", "<html><body>%ITEMSLIST%</body></html>");
        DesignLibrary library(fixture.session);
        library.designsController.setSelectionIndex(0);
        PdfEngine engine;
        DesignPreview preview(fixture.session, library, engine, fixture.dir.filePath("Keft/Invoice.pdf"));
        QSignalSpy created(&preview, &DesignPreview::pdfCreated);
        preview.previewDesign();
        QVERIFY(created.wait(60000));
        QCOMPARE(created.first().first().toBool(), true);
        // No alert is raised, and the single page carries the broken-design text; whitespace is
        // simplified on both sides before the containment check.
        QVERIFY(fixture.alerts.shown().empty());
        QCOMPARE(preview.document()->pageCount(), 1);
        const QString shown = preview.document()->getAllText(0).text().simplified();
        QVERIFY2(shown.contains(brokenDesignText().simplified()), qPrintable(shown));
    }
};

QTEST_MAIN(TestDesignPreview)
#include "tst_designpreview.moc"
