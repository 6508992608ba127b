// The preview with its strip, the design sheet, the export sheet and a reminder as a user sees them, in English
// and German: no button is cut short. With KEFT_SCREENSHOT_DIR set, each is also saved there as a PNG to look at.
#include "previewfixture.h"

#include "app/mainwindow/textfields.h"
#include "app/mainwindow/textsheet.h"
#include "app/preview/designsheet.h"
#include "widgets/pdfcollectionview.h"
#include "app/preview/previewwindow.h"
#include "app/translations.h"
#include "records/calc/invoicecalculation.h"
#include "records/settings/userdefaults.h"
#include "render/seeding/builtindesigns.h"

#include <QAbstractButton>
#include <QDir>

using namespace keft;
using namespace keft::test;

// Qt Test class whose single data-driven slot walks through every screen once per language row,
// checking each screen's buttons through grab.
class PreviewScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void screensInBothLanguages_data()
    {
        // The one column picks the language: false runs in English, true in German.
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void screensInBothLanguages()
    {
        QFETCH(bool, german);
        // Only the German row changes the default locale and loads translations;
        // installTranslations must return more than zero, so that row fails when no translation
        // loads.
        if (german) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        }
        PreviewFixture f;
        QVERIFY(loadTemplates(*f.context, f.defaults, f.log));
        f.session.designArrayController.rearrange();
        // The page footer format takes two %ld values, the page number and the page count.
        f.defaults.merge({{"prefsName", "Muster Design"}, {"tempPaperSize", 2}, {"tempPrintNumbers", true},
                          {"locPageOf", german ? "Seite %ld von %ld" : "Page %ld of %ld"}});
        Record *invoice = f.document(1, 2, true,
                                     {{"number", "RE-42"}, {"title", german ? "Rechnung" : "Invoice"},
                                      {"address", "Muster GmbH\nHauptstraße 1\n10115 Berlin"}, {"currency", "EUR"}});
        // Forty-five one-hour items at 80 each give the invoice enough rows to run past one page,
        // which the check on the strip's labels below requires.
        for (int n = 1; n <= 45; ++n) {
            Record *item = f.context->insert(QStringLiteral("Item"));
            item->setValue(QStringLiteral("title"), (german ? QStringLiteral("Beratung, Stunde %1") : QStringLiteral("Consulting, hour %1")).arg(n));
            item->setValue(QStringLiteral("unitCount"), 1.0);
            item->setValue(QStringLiteral("baseAmount"), 80.0);
            invoice->addToSet(QStringLiteral("items"), item);
        }
        // The items controller is rearranged after the inserts and before the calculation runs on
        // the invoice.
        f.session.itemsController.rearrange();
        calculateInvoice(f.session, *invoice);

        f.trigger("showPreview:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        PreviewWindow *preview = f.preview().previewWindow();
        QVERIFY(preview->strip()->labels().size() >= 2);
        // The wait happens only while images are still pending, since waiting for imagesReady
        // after it has already fired would time out.
        if (preview->strip()->pendingImages() > 0)
            QVERIFY(PreviewFixture::waitFor(preview->strip(), &ZKPDFCollectionView::imagesReady));
        // Row 1 selects the second page, so the picture shows a page past the first.
        preview->strip()->setCurrentIndex(preview->strip()->model()->index(1, 0));
        grab(preview, german, QStringLiteral("preview"));

        QTest::mouseClick(preview->findChild<QAbstractButton *>("pdfInvoice:"), Qt::LeftButton);
        QVERIFY(PreviewFixture::waitFor(&f.exports(), &ExportActions::sheetReady));
        grab(f.exports().sheet(), german, QStringLiteral("export"));
        // Rejecting the export sheet closes it without exporting, before the preview window is
        // closed.
        f.exports().sheet()->reject();
        preview->close();

        f.trigger("showTemplateSheet:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::templateShown));
        grab(f.preview().designSheet(), german, QStringLiteral("design"));
        f.preview().designSheet()->accept();

        // The reminder's title field is filled before generateReminder: runs, so the reminder
        // preview shows that title.
        setFieldText(f.window.reminderSheet()->findChild<QWidget *>("reminderTitleField"),
                     german ? QStringLiteral("Zahlungserinnerung") : QStringLiteral("Payment Reminder"));
        f.trigger("generateReminder:");
        QVERIFY(PreviewFixture::waitFor(&f.preview(), &PreviewActions::previewShown));
        // The reminder reuses the preview window fetched earlier, so its strip gets the same
        // pending-images check before the picture.
        if (preview->strip()->pendingImages() > 0)
            QVERIFY(PreviewFixture::waitFor(preview->strip(), &ZKPDFCollectionView::imagesReady));
        grab(preview, german, QStringLiteral("reminder"));
        preview->close();
    }

private:
    // Fails the test, with the button's text as message, when any visible labelled button is
    // narrower than its minimum size hint, then saves a picture only if KEFT_SCREENSHOT_DIR is
    // set, for example preview-de-export.png.
    void grab(QWidget *window, bool german, const QString &state)
    {
        QTest::qWait(600); // the view draws its page off the main thread
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        // An unset or empty variable skips the saving but not the width checks.
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(
                QStringLiteral("preview-%1-%2.png").arg(german ? QStringLiteral("de") : QStringLiteral("en"), state)));
    }
};

// QTEST_MAIN builds the application object and runs every private slot, once per data row.
QTEST_MAIN(PreviewScreensTest)
#include "tst_preview_screens.moc"
