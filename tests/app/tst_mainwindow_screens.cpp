// The main window as a user sees it, in English and German: no label or button is cut short. With
// KEFT_SCREENSHOT_DIR set, each state is also saved there as a PNG to look at.
#include "mainwindowfixture.h"

#include "app/translations.h"

#include <QAbstractButton>
#include <QDir>
#include <QToolButton>
#include <QtTest>

using namespace keft;

// Each test runs twice, once per data row. The English row is added first, so it sees the
// untranslated texts before the German row installs its translations.
class MainWindowScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void textsFitInBothLanguages_data()
    {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    // Builds up a populated window and checks it at four points: empty, then on each of the three
    // tabs. Only the invoice is selected, so the tabs show its address, its one item line and its
    // info.
    void textsFitInBothLanguages()
    {
        QFETCH(bool, german);
        if (german) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // A zero or negative result fails the row instead of quietly checking the English
            // texts a second time.
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        }
        test::MainWindowFixture f;
        f.defaults.setValue(QStringLiteral("prefsCurrency"), QStringLiteral("EUR"));
        grab(f, german, QStringLiteral("empty"));
        f.document(0, 0, false, {{"customerName", "Beispiel AG"}, {"number", "AN-7"}, {"currency", "EUR"}});
        f.document(1, 3, false, {{"customerName", "Nordlicht KG"}, {"number", "RE-41"}, {"currency", "EUR"}});
        // The third argument true selects this document. The address has several lines and the
        // notes add text, so the fields carry real content when they are measured.
        Record *invoice = f.document(1, 1, true,
                                     {{"customerName", "Muster GmbH"}, {"number", "RE-42"}, {"currency", "EUR"},
                                      {"address", "Muster GmbH\nHauptstraße 1\n10115 Berlin"},
                                      {"title", german ? "Rechnung" : "Invoice"}, {"subAmount", 100.0},
                                      {"due", f.clock.now().addDays(14)}, {"notes", "Call before delivery"}});
        // The item is attached to the invoice's items set. The items controller is then rearranged
        // so the items tab lists it before that tab is grabbed.
        Record *item = f.context->insert(QStringLiteral("Item"));
        item->setValue(QStringLiteral("title"), QStringLiteral("Consulting"));
        item->setValue(QStringLiteral("unitCount"), 2.0);
        item->setValue(QStringLiteral("unit"), QStringLiteral("h"));
        item->setValue(QStringLiteral("baseAmount"), 50.0);
        item->setValue(QStringLiteral("amount"), 100.0);
        invoice->addToSet(QStringLiteral("items"), item);
        f.session.itemsController.rearrange();
        // Tab 0 is address, 1 is items and 2 is info. Each is selected and then grabbed under that
        // name, giving for example mainwindow-de-items.png.
        for (const auto &[tab, name] : {std::pair{0, "address"}, {1, "items"}, {2, "info"}}) {
            f.window.setSelectedToolbarItem(tab);
            grab(f, german, QLatin1String(name));
        }
    }

private:
    void grab(test::MainWindowFixture &f, bool german, const QString &state)
    {
        // Pending events run first, so layouts and resizes from the last change have settled
        // before widths are measured.
        QCoreApplication::processEvents();
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            f.window.grab().save(QDir(folder).filePath(
                QStringLiteral("mainwindow-%1-%2.png").arg(german ? QStringLiteral("de") : QStringLiteral("en"), state)));
        for (QLabel *label : f.window.findChildren<QLabel *>()) {
            // Word-wrapping labels can shrink by wrapping, and pixmap or empty labels have no text
            // to cut, so only visible single-line text labels are measured.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            // A width below the minimum size hint means the text is drawn cut short; the message
            // names the text that failed.
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
        }
        for (QAbstractButton *button : f.window.findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
        // Every toolbar item in sight: none hides behind the overflow button.
        if (auto *more = f.window.findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            QVERIFY2(!more->isVisible(), "the toolbar overflows");
    }
};

QTEST_MAIN(MainWindowScreensTest)
#include "tst_mainwindow_screens.moc"
