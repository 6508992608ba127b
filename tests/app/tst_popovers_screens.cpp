// Each popover and the item sheet as a user sees them, in English and German: framed under their toolbar button,
// no label or button cut short. With KEFT_SCREENSHOT_DIR set, each is also saved there as a PNG to look at.
#include "mainwindowfixture.h"

#include "app/mainwindow/popoverhost.h"
#include "app/popovers/addresspopover.h"
#include "app/popovers/documentediting.h"
#include "app/popovers/itemsheet.h"
#include "app/translations.h"
#include "records/store/record.h"

#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QTableView>
#include <QToolBar>

using namespace keft;

// Runs the full popover pass once per data row. The German row switches the default locale and
// installs translations before the fixture is built, so the window is created with German texts.
class PopoverScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void popoversInBothLanguages_data()
    {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }
    void popoversInBothLanguages()
    {
        QFETCH(bool, german);
        if (german) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            // The verify requires installTranslations to return more than 0 for German.
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        }
        test::MainWindowFixture f;
        // A first tax is switched on with a title in the row's language, so text built from these
        // defaults is measured in that language.
        f.defaults.setValue(QStringLiteral("tax1Enabled"), true);
        f.defaults.setValue(QStringLiteral("tax1Title"), german ? QStringLiteral("MwSt.") : QStringLiteral("VAT"));
        f.window.editing()->addressPopover()->setContactsFolder(QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts"));
        Record *invoice = f.document(1, 0, true, {{"customerName", "Muster GmbH"}, {"number", "RE-42"}});
        // Two items of 2 units each, priced 50 and 30, go into the invoice. Each title also
        // becomes a recent item at the same price, so both item lists have rows.
        for (const auto &[title, price] : {std::pair{"Consulting", 50.0}, {"Travel", 30.0}}) {
            Record *item = f.context->insert(QStringLiteral("Item"));
            item->setValue(QStringLiteral("title"), QString::fromLatin1(title));
            item->setValue(QStringLiteral("unitCount"), 2.0);
            item->setValue(QStringLiteral("baseAmount"), price);
            item->setValue(QStringLiteral("tax1Title"), QStringLiteral("VAT"));
            invoice->addToSet(QStringLiteral("items"), item);
            Record *entry = f.context->insert(QStringLiteral("RecentItem"));
            entry->setValue(QStringLiteral("title"), QString::fromLatin1(title));
            entry->setValue(QStringLiteral("baseAmount"), price);
        }
        // The controllers are rearranged after all inserts so the records made above are arranged
        // before any popover shows them.
        f.session.recentItemsController.rearrange();
        f.session.itemsController.rearrange();

        // Each entry ties a toolbar command to the popover frame it must open and to the name used
        // in failure messages and screenshot files.
        const std::tuple<const char *, Popover, const char *> popovers[] = {
            {"showAddressPopover:", Popover::Address, "address"}, {"showItemPopover:", Popover::Item, "item"},
            {"showShippingPopover:", Popover::Shipping, "shipping"},
            {"showDiscountPopover:", Popover::Discount, "discount"},
            {"showTemplatePopover:", Popover::Template, "template"}};
        for (const auto &[command, popover, name] : popovers) {
            f.trigger(command);
            const QToolBar *toolbar = f.child<QToolBar>("toolbar");
            const QWidget *button = toolbar->widgetForAction(f.action(command));
            const QFrame *frame = f.window.popovers().frame(popover);
            QVERIFY2(frame->isVisible(), name);
            // Anchored under its button, below the whole toolbar (never over the labels beside the button), inside
            // the window.
            QCOMPARE(frame->y(), toolbar->mapTo(&f.window, QPoint(0, toolbar->height())).y());
            // The frame's left edge is the button's, unless that would push its right side past
            // the window width minus 4. For example, a 300-wide frame in an 800-wide window under
            // a button at x 600 sits at 496.
            QCOMPARE(frame->x(), qMin(button->mapTo(&f.window, QPoint()).x(), f.window.width() - frame->width() - 4));
            QVERIFY(frame->geometry().right() <= f.window.width());
            check(frame);
            save(f.window, german, QLatin1String(name));
        }
        f.trigger("showTemplatePopover:");
        // The first item row is selected before the itemsItem command and the edit button, so the
        // item sheet opens for that row.
        f.child<QTableView>("itemsTableView")->selectRow(0);
        f.trigger("itemsItem");
        QTest::mouseClick(f.child<QAbstractButton>("editItemButton"), Qt::LeftButton);
        ItemSheet *sheet = f.window.editing()->itemSheet();
        // Waits until the sheet is exposed so check measures its shown layout.
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        check(sheet);
        save(*sheet, german, QStringLiteral("itemsheet"));
        // After the sheet is rejected, the window behind it is saved as the items tab state.
        sheet->reject();
        save(f.window, german, QStringLiteral("itemstab"));
    }

private:
    // Fails when a visible, non-empty label that does not wrap, or a visible button with text, is
    // narrower than its minimum size hint, which means its text is cut. The failure names the
    // label text, or the root's object name and the button text.
    void check(const QWidget *root)
    {
        // Pending events are handled first so queued layout changes are applied before widths are
        // read.
        QCoreApplication::processEvents();
        for (QLabel *label : root->findChildren<QLabel *>()) {
            // A word-wrapping label can break its text over lines, so its width alone does not
            // show clipping.
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= label->minimumSizeHint().width(), qPrintable(label->text()));
        }
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                         qPrintable(root->objectName() + QLatin1Char(' ') + button->text()));
    }
    // Saves only when KEFT_SCREENSHOT_DIR is non-empty, naming the file after the language and
    // state, for example popover-de-address.png.
    void save(QWidget &widget, bool german, const QString &state)
    {
        const QString folder = qEnvironmentVariable("KEFT_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            widget.grab().save(QDir(folder).filePath(
                QStringLiteral("popover-%1-%2.png").arg(german ? QStringLiteral("de") : QStringLiteral("en"), state)));
    }
};

QTEST_MAIN(PopoverScreensTest)
#include "tst_popovers_screens.moc"
