// The document's popovers and the item sheet on the real main window: what each shows as it opens, what OK and
// Cancel do to the document, the catalogues, refusals for a sent document, and numbers typed in the user's locale.
#include "mainwindowfixture.h"

#include "app/mainwindow/itemstablemodel.h"
#include "app/mainwindow/textfields.h"
#include "app/mainwindow/popoverhost.h"
#include "app/popovers/addresspopover.h"
#include "app/popovers/cataloguetable.h"
#include "app/popovers/contactspicker.h"
#include "app/popovers/documentediting.h"
#include "app/popovers/itemsheet.h"
#include "records/calc/invoicecalculation.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDragEnterEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace keft;

namespace {

// Test fixture on top of the main window fixture. It sets one enabled tax and an address pattern,
// and adds helpers that reach popover widgets by object name, type and click as a user does, and
// recompute the document's amount.
struct Fixture : test::MainWindowFixture
{
    // The defaults below are written after the base fixture has built the window, so they take
    // effect on whatever reads them later. The tests open popovers and add documents only after
    // construction.
    Fixture()
    {
        // One enabled tax, VAT at 0.19. Items added through the popover come out with
        // isTax1Applied set, as the first test checks. The tax box reads "VAT 19 %" until a test
        // changes these keys.
        defaults.setValue(QStringLiteral("tax1Enabled"), true);
        defaults.setValue(QStringLiteral("tax1Rate"), 0.19);
        defaults.setValue(QStringLiteral("tax1Title"), QStringLiteral("VAT"));
        // A picked contact's address is built from this pattern. Jane Doe's card gives "Jane
        // Doe\nWork Road 2…", so the address tests depend on these placeholders and their line
        // order.
        defaults.setValue(QStringLiteral("prefsAddressPattern"),
                          QStringLiteral("%FIRSTNAME% %LASTNAME%\n%STREET%\n%ZIP% %CITY%"));
        // The contacts picker reads the vCards under the test data folder. The address tests
        // expect at least six cards there, one matching "doe" and one named team.vcf that cannot
        // be read.
        window.editing()->addressPopover()->setContactsFolder(QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts"));
    }

    // The frame that hosts a popover. Its children are searched by name, so two popovers can use
    // the same child name, such as popoverHint, without clashing.
    QFrame *frame(Popover popover) { return window.popovers().frame(popover); }
    // Looks up a named child of the given popover's frame and casts it to T. A wrong name returns
    // null after a warning naming it, so the test stops on that name rather than on a bare null
    // dereference.
    template<typename T = QWidget>
    T *in(Popover popover, const char *name)
    {
        T *found = frame(popover)->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning() << "no child named" << name;
        return found;
    }
    // Types into a field as a user does: everything selected first, so the typing replaces it.
    void type(QWidget *field, const QString &text)
    {
        // Focus first, so the key events below land in the field and its focus handling runs as it
        // would for a user.
        field->setFocus();
        // Only line edits and plain text edits get their text selected. For any other widget,
        // Delete and the typed keys go straight to it with nothing selected.
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->selectAll();
        else if (auto *editor = qobject_cast<QPlainTextEdit *>(field))
            editor->selectAll();
        // Delete removes the selection, so after typing "4" over "1.00" the field reads exactly
        // "4".
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void click(Popover popover, const char *button) { QTest::mouseClick(in<QPushButton>(popover, button), Qt::LeftButton); }
    // Clicks the first cell of a row and then double-clicks it at the cell's centre. The row is
    // selected before the double click opens it, as a user's first click would select it.
    void doubleClickRow(QTableView *table, int row)
    {
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Fills the item popover's title, quantity and price and presses Add. It does not check the
    // result: a refused number leaves the popover open with no item added, and callers judge that
    // through items().
    void addItem(const QString &title, const QString &quantity, const QString &price)
    {
        trigger("showItemPopover:");
        type(in(Popover::Item, "itemPopoverTitleView"), title);
        type(in(Popover::Item, "itemPopoverQuantityView"), quantity);
        type(in(Popover::Item, "itemPopoverBaseAmountView"), price);
        click(Popover::Item, "itemPopoverAddButton");
    }
    // The current document's items in the order the items controller arranges them. This is also
    // the order of the rows in the items table.
    QList<Record *> items() { return session.itemsController.arrangedObjects(); }
    // The amount the calculation gives for the document as it stands.
    double calculated(Record &document)
    {
        calculateInvoice(document, defaults, log);
        return document.real(QStringLiteral("amount"));
    }
};

// Switches the application's default locale. German reads "1.234,56" with a dot for grouping and a
// comma for decimals. Tests call this before building the fixture, so the window and popovers are
// made under the chosen locale.
void useGermanNumbers(bool german)
{
    QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

// End-to-end tests of the popovers and the item sheet, driven through the real main window with
// real clicks and key presses. Each test or data row builds a fresh Fixture, so no document, item
// or template carries over between rows.
class PopoversTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls cleanup after every test function and every data row, so a German row never
    // leaves its locale to the next row or test.
    void cleanup() { useGermanNumbers(false); }

    // Each row types a quantity and a price under one locale. It says whether the item is taken
    // and what net sum (quantity × price) the document then has. For example, German "1" ×
    // "1.234,56" gives 1234.56.
    void itemPopoverReadsTheUsersNumbers_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("net"); // quantity × price
        QTest::newRow("English") << false << "2" << "10.5" << true << 21.0;
        QTest::newRow("German grouping and comma") << true << "1" << "1.234,56" << true << 1234.56;
        QTest::newRow("German comma") << true << "2,5" << "4" << true << 10.0;
        // In German, "1.5" is still read as one and a half (2 × 1.5 = 3.0), not as a grouped 15.
        QTest::newRow("plain form in German") << true << "2" << "1.5" << true << 3.0;
        // A number followed by letters is refused as a whole. The leading "12" is not taken.
        QTest::newRow("number then text") << false << "2" << "12abc" << false << 0.0;
        QTest::newRow("text quantity") << true << "zwei" << "4" << false << 0.0;
    }
    void itemPopoverReadsTheUsersNumbers()
    {
        QFETCH(bool, german);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(bool, accepted);
        QFETCH(double, net);
        useGermanNumbers(german);
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Chair"), quantity, price);
        // A refused number adds nothing and keeps the popover open, so the user can correct the
        // field.
        QCOMPARE(f.items().size(), accepted ? 1 : 0);
        QCOMPARE(f.window.popovers().isShown(Popover::Item), !accepted);
        auto *hint = f.in<QLabel>(Popover::Item, "popoverHint");
        QCOMPARE(hint->isVisible(), !accepted);
        if (!accepted) {
            // The refused item also never reaches the recent-items catalogue.
            QVERIFY(hint->text().contains(QLatin1String("is not a number")));
            QCOMPARE(f.session.recentItemsController.arrangedObjects().size(), 0);
            return;
        }
        QCOMPARE(document->real(QStringLiteral("subAmount")), net);
        // The fixture enables tax 1, so the new item is taxed by it.
        QCOMPARE(f.items().first()->flag(QStringLiteral("isTax1Applied")), true);
        // The stored total must equal what the calculation gives afresh, so adding the item left
        // no stale amount behind.
        const double total = document->real(QStringLiteral("amount"));
        QCOMPARE(f.calculated(*document), total);
        // The table row and the totals line show the new amounts at once.
        const QAbstractItemModel *table = f.child<QTableView>("itemsTableView")->model();
        // The last column of the first row is the item's amount, formatted with two decimals in
        // the current locale, as the test builds it here.
        QCOMPARE(table->index(0, table->columnCount() - 1).data().toString(),
                 QLocale().toString(f.items().first()->real(QStringLiteral("amount")), 'f', 2));
        QVERIFY(f.child<QLabel>("itemsTotals")->text().contains(QLocale().toString(total, 'f', 2)));
    }

    // After one item has been added, the popover opens with an empty title, quantity "1.00" and
    // price "0.00" (English numbers, since cleanup reset the locale). The catalogue then fills
    // title and price but keeps the quantity already typed.
    void itemPopoverOpensEmptyAndCatalogueFillsIt()
    {
        Fixture f;
        f.addDocument();
        f.addItem(QStringLiteral("Chair"), QStringLiteral("1"), QStringLiteral("10.5"));
        f.trigger("showItemPopover:");
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverTitleView")->text(), QString());
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverQuantityView")->text(), QStringLiteral("1.00"));
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverBaseAmountView")->text(), QStringLiteral("0.00"));
        f.type(f.in(Popover::Item, "itemPopoverQuantityView"), QStringLiteral("4"));
        auto *tabs = f.in<QTabWidget>(Popover::Item, "itemTabView");
        // Page 1 of the item popover is the recent-items catalogue. The Chair just added is its
        // only entry.
        tabs->setCurrentIndex(1);
        auto *catalogue = f.in<QTableView>(Popover::Item, "recentItemsTableView");
        QCOMPARE(catalogue->model()->rowCount(), 1);
        f.doubleClickRow(catalogue, 0);
        // Picking from the catalogue switches back to page 0, where the filled fields are.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverTitleView")->text(), QStringLiteral("Chair"));
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverBaseAmountView")->text(), QStringLiteral("10.50"));
        // The quantity "4" typed before the pick survives it. Only title and price come from the
        // catalogue.
        QCOMPARE(f.in<QLineEdit>(Popover::Item, "itemPopoverQuantityView")->text(), QStringLiteral("4"));
        // Return in a field acts as the Add button.
        QTest::keyClick(f.in(Popover::Item, "itemPopoverQuantityView"), Qt::Key_Return); // as Add
        QCOMPARE(f.items().size(), 2);
        // A second Chair leaves the catalogue at one entry, not two.
        QCOMPARE(f.session.recentItemsController.arrangedObjects().size(), 1);
        // The catalogue's search narrows it; its delete button removes the entry.
        f.trigger("showItemPopover:");
        tabs->setCurrentIndex(1);
        f.type(f.in(Popover::Item, "recentItemsTableViewSearch"), QStringLiteral("sofa"));
        QCOMPARE(catalogue->model()->rowCount(), 0);
        // "CHA" finds "Chair", so the search ignores case.
        f.type(f.in(Popover::Item, "recentItemsTableViewSearch"), QStringLiteral("CHA"));
        QCOMPARE(catalogue->model()->rowCount(), 1);
        catalogue->selectRow(0);
        // The delete button removes the selected catalogue entry from the session's recent items,
        // not just from the filtered view.
        f.click(Popover::Item, "recentItemsTableViewDeleteButton");
        QCOMPARE(f.session.recentItemsController.arrangedObjects().size(), 0);
    }

    // Keys as a user presses them on the window, to whatever has the focus in the open popover.
    void escapeCancelsThePopover_data()
    {
        // Each row names the action that opens a popover, a field to type "12" into (empty: none)
        // and a document attribute that Escape must leave as it was (empty: none checked).
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("popover");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("attribute"); // of the document, untouched by the cancelled popover
        QTest::newRow("item") << "showItemPopover:" << int(Popover::Item) << "itemPopoverBaseAmountView" << "amount";
        QTest::newRow("shipping") << "showShippingPopover:" << int(Popover::Shipping) << "shippingPopoverAmountView"
                                  << "shippingAmount";
        QTest::newRow("discount") << "showDiscountPopover:" << int(Popover::Discount) << "discountPopoverValueView"
                                  << "discountPercent";
        QTest::newRow("address") << "showAddressPopover:" << int(Popover::Address) << "addressViewPopover"
                                 << "address";
        // Any template must not be saved on Escape. The check at the end counts templates for
        // every row.
        QTest::newRow("template") << "showTemplatePopover:" << int(Popover::Template) << "templateNameField" << "";
        // The filter popover has no field here. Only its closing and the document checks apply.
        QTest::newRow("filter") << "openFilterPopover:" << int(Popover::Filter) << "" << "";
    }
    void escapeCancelsThePopover()
    {
        QFETCH(QString, command);
        QFETCH(int, popover);
        QFETCH(QString, field);
        QFETCH(QString, attribute);
        Fixture f;
        Record *document = f.addDocument();
        // The window must be active before keys go to its window handle. Otherwise QTest's key
        // events would not reach the focus widget inside the popover.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QWidget *list = f.child<QWidget>("invoicesTableView");
        // Focus on the invoice list before opening, so the test can check that closing the popover
        // gives the focus back to it.
        list->setFocus();
        test::namedAction(f.window, command)->trigger();
        QVERIFY(f.window.popovers().isShown(Popover(popover)));
        // Popovers with tabs are put on page 0, where the typed field stands.
        if (auto *tabs = f.frame(Popover(popover))->findChild<QTabWidget *>())
            tabs->setCurrentIndex(0);
        if (!field.isEmpty())
            f.type(f.in(Popover(popover), field.toLatin1().constData()), QStringLiteral("12"));
        // Ticking the discount box and then pressing Escape must leave isDiscountEnabled false,
        // which the check below confirms.
        if (popover == int(Popover::Discount))
            f.in<QCheckBox>(Popover::Discount, "discountPopoverEnabledButton")->setChecked(true);
        // Read just before Escape: Escape itself must not change the attribute.
        const QVariant before = attribute.isEmpty() ? QVariant() : document->value(attribute);
        // Escape is sent to the window, so it reaches whatever widget has focus inside the open
        // popover, as a real key press would.
        QTest::keyClick(f.window.windowHandle(), Qt::Key_Escape);
        QVERIFY(!f.window.popovers().isShown(Popover(popover)));
        // The keyboard is back where it was before the popover opened. (The transient filter popover is a window of
        // its own: the offscreen platform leaves it the active window once hidden, where a desktop gives the
        // activation back to the main window.)
        if (popover != int(Popover::Filter))
            QCOMPARE(QApplication::focusWidget(), list);
        if (!attribute.isEmpty())
            QCOMPARE(document->value(attribute), before);
        // These flags, the item count and the template count are checked on every row, so a
        // popover cannot save into another part of the document when cancelled.
        QVERIFY(!document->flag(QStringLiteral("isShippingEnabled")));
        QVERIFY(!document->flag(QStringLiteral("isDiscountEnabled")));
        QCOMPARE(f.items().size(), 0);
        QCOMPARE(f.session.templatesController.arrangedObjects().size(), 0);
    }

    // Each row puts the focus on one widget of an open popover, presses Return once, and states
    // how many items and templates exist afterwards and whether the popover is still open.
    void returnPressesTheDefaultButtonOnce_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("popover");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("items");     // in the document after Return
        QTest::addColumn<int>("templates"); // saved after Return
        QTest::addColumn<bool>("open");     // the popover after Return
        QTest::newRow("item title") << "showItemPopover:" << int(Popover::Item) << 0 << "itemPopoverTitleView" << 1
                                    << 0 << false;
        // Return on a focused tax check box still presses the default Add button, not the box.
        QTest::newRow("item tax box") << "showItemPopover:" << int(Popover::Item) << 0 << "itemPopoverTax1Button" << 1
                                      << 0 << false;
        // Return on the focused Cancel button cancels. No item is added even though a price was
        // typed.
        QTest::newRow("item Cancel button") << "showItemPopover:" << int(Popover::Item) << 0
                                            << "itemPopoverCancelButton" << 0 << 0 << false;
        // Return in the catalogue search adds nothing and keeps the popover open.
        QTest::newRow("catalogue search") << "showItemPopover:" << int(Popover::Item) << 1
                                          << "recentItemsTableViewSearch" << 0 << 0 << true;
        QTest::newRow("template name") << "showTemplatePopover:" << int(Popover::Template) << 0 << "templateNameField"
                                       << 0 << 1 << false;
        // Return on the discount kind combo box presses OK. The discount typed before is then
        // enabled in the document.
        QTest::newRow("discount kind") << "showDiscountPopover:" << int(Popover::Discount) << 0
                                       << "discountPopoverKindPopUp" << 0 << 0 << false;
    }
    void returnPressesTheDefaultButtonOnce()
    {
        QFETCH(QString, command);
        QFETCH(int, popover);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(int, items);
        QFETCH(int, templates);
        QFETCH(bool, open);
        Fixture f;
        Record *document = f.addDocument();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QWidget *list = f.child<QWidget>("invoicesTableView");
        list->setFocus();
        test::namedAction(f.window, command)->trigger();
        // The page is set before typing, so the field for the row's focus widget is on the shown
        // page.
        if (auto *tabs = f.frame(Popover(popover))->findChild<QTabWidget *>())
            tabs->setCurrentIndex(page);
        // A price is typed so that Add has an item to take. The item rows then expect exactly 1,
        // which shows Add ran once, not twice.
        if (popover == int(Popover::Item))
            f.type(f.in(Popover::Item, "itemPopoverBaseAmountView"), QStringLiteral("10"));
        if (popover == int(Popover::Discount)) {
            f.in<QCheckBox>(Popover::Discount, "discountPopoverEnabledButton")->setChecked(true);
            f.type(f.in(Popover::Discount, "discountPopoverValueView"), QStringLiteral("10"));
        }
        if (popover == int(Popover::Template))
            f.type(f.in(Popover::Template, "templateNameField"), QStringLiteral("Monthly"));
        // TabFocusReason gives the widget focus as if the user had tabbed to it.
        f.in(Popover(popover), focus.toLatin1().constData())->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.window.windowHandle(), Qt::Key_Return);
        QCOMPARE(f.window.popovers().isShown(Popover(popover)), open);
        if (!open)
            QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(f.items().size(), items);
        QCOMPARE(f.session.templatesController.arrangedObjects().size(), templates);
        // Only the discount row, whose Return pressed OK, may enable the discount.
        QCOMPARE(document->flag(QStringLiteral("isDiscountEnabled")), popover == int(Popover::Discount));
    }

    // Opened on its new-template page, the popover takes a name typed at once; it saves no template without one.
    void templateNameIsTypedAtOnceAndRequired()
    {
        Fixture f;
        f.addDocument();
        // With this off, the template popover opens on its new-template page, as the comment above
        // the test says.
        f.defaults.setValue(QStringLiteral("alwaysShowRecentTemplates"), false);
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.child<QWidget>("invoicesTableView")->setFocus();
        // Opened with a mouse click on the toolbar button, not the action, so the button path that
        // moves focus into the name field is what the test covers.
        QTest::mouseClick(f.child<QToolButton>("showTemplatePopover:"), Qt::LeftButton);
        QVERIFY(f.window.popovers().isShown(Popover::Template));
        auto *create = f.in<QPushButton>(Popover::Template, "createTemplateButton");
        QCOMPARE(QApplication::focusWidget(), f.in(Popover::Template, "templateNameField"));
        QVERIFY(!create->isEnabled());
        // Return with no name neither saves nor closes. The name field keeps the focus, so the
        // next keys go to it.
        QTest::keyClick(f.window.windowHandle(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" "));
        // Create stays disabled for a name of only spaces.
        QVERIFY2(!create->isEnabled(), "a blank name is no name");
        // Clicking the disabled button does nothing: the popover stays open and no template is
        // saved.
        QTest::mouseClick(create, Qt::LeftButton);
        QVERIFY(f.window.popovers().isShown(Popover::Template));
        QCOMPARE(f.session.templatesController.arrangedObjects().size(), 0);

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Monthly"));
        QTest::keyClick(f.window.windowHandle(), Qt::Key_Return);
        QVERIFY(!f.window.popovers().isShown(Popover::Template));
        const QList<Record *> templates = f.session.templatesController.arrangedObjects();
        QCOMPARE(templates.size(), 1);
        // The name is kept as typed, leading space included. Only the check that enables Create
        // ignores blanks, so " " plus "Monthly" is stored as " Monthly".
        QCOMPARE(templates.first()->text(QStringLiteral("uniqueID")), QStringLiteral(" Monthly"));
    }

    // The template button is pressed while its popover is open and back at rest however the popover closes.
    void templateButtonRestsWhenItsPopoverCloses_data()
    {
        QTest::addColumn<QString>("closing");
        // Five ways of closing. After each one the checkable toolbar button must be unchecked, and
        // a single further click must open the popover again.
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the button again") << "button";
        QTest::newRow("Create") << "create";
        QTest::newRow("another popover") << "item";
    }
    void templateButtonRestsWhenItsPopoverCloses()
    {
        QFETCH(QString, closing);
        Fixture f;
        f.addDocument();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Switches away from the first main tab before opening the template popover.
        f.trigger("itemsItem");
        auto *button = f.child<QToolButton>("showTemplatePopover:");
        QVERIFY(!button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.window.popovers().isShown(Popover::Template));
        QVERIFY(button->isChecked());
        // It edits the document's address tab.
        QCOMPARE(f.defaults.integer(QStringLiteral("mainTabIndex")), 0);
        f.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(0);
        if (closing == QLatin1String("cancel"))
            f.click(Popover::Template, "templatePopoverCancelButton");
        else if (closing == QLatin1String("escape"))
            QTest::keyClick(f.window.windowHandle(), Qt::Key_Escape);
        else if (closing == QLatin1String("button"))
            QTest::mouseClick(button, Qt::LeftButton);
        else if (closing == QLatin1String("create")) {
            f.type(f.in(Popover::Template, "templateNameField"), QStringLiteral("Monthly"));
            f.click(Popover::Template, "createTemplateButton");
        }
        else
            f.trigger("showItemPopover:");
        QVERIFY(!f.window.popovers().isShown(Popover::Template));
        QVERIFY(!button->isChecked());
        // And it opens the popover again at the next click.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.window.popovers().isShown(Popover::Template));
        QVERIFY(button->isChecked());
    }

    // Each row opens one editing popover on a sent document. None of them may open, and each must
    // show the sent refusal exactly once.
    void sentDocumentRefusesEditing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("popover");
        QTest::newRow("address") << "showAddressPopover:" << int(Popover::Address);
        QTest::newRow("item") << "showItemPopover:" << int(Popover::Item);
        QTest::newRow("shipping") << "showShippingPopover:" << int(Popover::Shipping);
        QTest::newRow("discount") << "showDiscountPopover:" << int(Popover::Discount);
    }
    void sentDocumentRefusesEditing()
    {
        QFETCH(QString, command);
        QFETCH(int, popover);
        Fixture f;
        // The argument 1 is the status the next test sets to mark a document as sent.
        f.addDocument(1);
        test::namedAction(f.window, command)->trigger();
        QVERIFY(!f.window.popovers().isShown(Popover(popover)));
        QCOMPARE(f.alertMessages(), QStringList{test::kSentRefusal});
    }

    void sentDocumentRefusesItemSheetAndTemplate()
    {
        // The item and the template are made while the document can still be edited. Only then is
        // it marked sent, so the refusals below come from the status alone.
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Chair"), QStringLiteral("1"), QStringLiteral("10"));
        f.trigger("showTemplatePopover:");
        f.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(0);
        f.type(f.in(Popover::Template, "templateNameField"), QStringLiteral("Basic"));
        f.click(Popover::Template, "createTemplateButton");
        // Status 1 is set on the record directly, with no popover involved.
        document->setValue(QStringLiteral("status"), 1);
        f.child<QTableView>("itemsTableView")->selectRow(0);
        QTest::mouseClick(f.child<QPushButton>("editItemButton"), Qt::LeftButton);
        // Edit on a sent document's item does not show the sheet.
        QVERIFY(!f.window.editing()->itemSheet()->isVisible());
        f.trigger("showTemplatePopover:");
        f.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(1);
        f.in<QTableView>(Popover::Template, "templatesTableView")->selectRow(0);
        f.click(Popover::Template, "applyTemplateButton");
        // Exactly two refusals, one for the sheet and one for applying the template, and no other
        // alert.
        QCOMPARE(f.alertMessages(), (QStringList{test::kSentRefusal, test::kSentRefusal}));
        // The refused template added no items: the document still has only its own Chair.
        QCOMPARE(f.items().size(), 1);
    }

    // Under German numbers the shipping popover takes "4,90" on OK only. Cancel and a refused
    // number leave the charge as it was. The remembered charge then applies to a second document
    // with one double click.
    void shippingTakesTheChargeOnOkOnly()
    {
        useGermanNumbers(true);
        Fixture f;
        // The title field opens with this default shipping title.
        f.defaults.setValue(QStringLiteral("locShipping"), QStringLiteral("Versand"));
        Record *document = f.addDocument();
        f.trigger("showShippingPopover:");
        QCOMPARE(f.in<QLineEdit>(Popover::Shipping, "shippingPopoverTitleView")->text(), QStringLiteral("Versand"));
        f.in<QCheckBox>(Popover::Shipping, "shippingPopoverEnabledButton")->setChecked(true);
        f.type(f.in(Popover::Shipping, "shippingPopoverAmountView"), QStringLiteral("4,90"));
        f.click(Popover::Shipping, "shippingPopoverOKButton");
        QVERIFY(!f.window.popovers().isShown(Popover::Shipping));
        // The stored charge equals 4.9 after a round trip through float, not the double 4.9. The
        // document's amount, checked next, compares equal to 4.9 itself.
        QCOMPARE(document->real(QStringLiteral("shippingAmount")), double(4.9f));
        // With no items, the document amount is the shipping charge alone.
        QCOMPARE(document->real(QStringLiteral("amount")), 4.9);
        // OK also records the charge in the recent-shipping catalogue.
        QCOMPARE(f.session.recentShippingArrayController.arrangedObjects().size(), 1);

        f.trigger("showShippingPopover:");
        f.type(f.in(Popover::Shipping, "shippingPopoverAmountView"), QStringLiteral("9"));
        f.click(Popover::Shipping, "shippingPopoverCancelButton");
        QCOMPARE(document->real(QStringLiteral("amount")), 4.9);
        f.trigger("showShippingPopover:");
        // "neun" is not a number. OK keeps the popover open with its hint, and the amount stays
        // 4.9.
        f.type(f.in(Popover::Shipping, "shippingPopoverAmountView"), QStringLiteral("neun"));
        f.click(Popover::Shipping, "shippingPopoverOKButton");
        QVERIFY(f.window.popovers().isShown(Popover::Shipping));
        QVERIFY(f.in<QLabel>(Popover::Shipping, "popoverHint")->isVisible());
        QCOMPARE(document->real(QStringLiteral("amount")), 4.9);
        f.click(Popover::Shipping, "shippingPopoverCancelButton");

        // The remembered charge goes to another document with a double click.
        Record *other = f.addDocument();
        f.trigger("showShippingPopover:");
        // Page 1 is the recent-shipping list, which holds the one charge saved above.
        f.in<QTabWidget>(Popover::Shipping, "shippingTabView")->setCurrentIndex(1);
        f.doubleClickRow(f.in<QTableView>(Popover::Shipping, "recentShippingTableView"), 0);
        // A double click both enables shipping on the new document and closes the popover.
        QVERIFY(other->flag(QStringLiteral("isShippingEnabled")));
        QCOMPARE(other->real(QStringLiteral("amount")), 4.9);
        QVERIFY(!f.window.popovers().isShown(Popover::Shipping));
    }

    // Kind 1 is a percentage and kind 0 a fixed sum, applied to one Desk at 100: 10 % leaves 90
    // and a fixed 5 leaves 95. The cancelled row must keep 100.
    void discountRecalculatesOnOk_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("amount"); // of 100
        QTest::newRow("ten per cent") << 1 << "10" << true << 90.0;
        QTest::newRow("fixed five") << 0 << "5" << true << 95.0;
        QTest::newRow("cancelled") << 1 << "10" << false << 100.0;
    }
    void discountRecalculatesOnOk()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(double, amount);
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Desk"), QStringLiteral("1"), QStringLiteral("100"));
        f.trigger("showDiscountPopover:");
        f.in<QCheckBox>(Popover::Discount, "discountPopoverEnabledButton")->setChecked(true);
        // setCurrentIndex chooses the kind directly. The OK handler reads the combo box's current
        // index.
        f.in<QComboBox>(Popover::Discount, "discountPopoverKindPopUp")->setCurrentIndex(kind);
        f.type(f.in(Popover::Discount, "discountPopoverValueView"), value);
        f.click(Popover::Discount, ok ? "discountPopoverOKButton" : "discountPopoverCancelButton");
        QVERIFY(!f.window.popovers().isShown(Popover::Discount));
        QCOMPARE(document->real(QStringLiteral("amount")), amount);
        // The stored amount also matches a fresh calculation, so OK recalculated the document
        // rather than only storing the discount.
        QCOMPARE(document->real(QStringLiteral("amount")), f.calculated(*document));
    }

    // The document keeps a percentage as a fraction (0.1 for 10 %); the popover shows and reads it in per cent, in
    // the user's number format, so that OK on what it shows keeps the discount as it was.
    void discountPercentageIsShownAndTypedInPerCent_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("typed"); // empty: OK on what the popover shows
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("amount"); // of 100
        // An empty "typed" means OK on the shown text. The shown "10.00" (or "10,00") must give
        // back 0.1, not 10.
        QTest::newRow("kept") << false << "" << 0.1 << 90.0;
        QTest::newRow("kept in German") << true << "" << 0.1 << 90.0;
        QTest::newRow("fifteen typed") << false << "15" << 0.15 << 85.0;
        // German "12,5" per cent becomes the fraction 0.125, and 100 less 12.5 leaves 87.5.
        QTest::newRow("twelve and a half typed in German") << true << "12,5" << 0.125 << 87.5;
    }
    void discountPercentageIsShownAndTypedInPerCent()
    {
        QFETCH(bool, german);
        QFETCH(QString, typed);
        QFETCH(double, fraction);
        QFETCH(double, amount);
        useGermanNumbers(german);
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Desk"), QStringLiteral("1"), QStringLiteral("100"));
        // The discount is written straight into the record, as a saved document would hold it. The
        // popover must then show it on opening.
        document->setValue(QStringLiteral("isDiscountEnabled"), true);
        document->setValue(QStringLiteral("discountKind"), 1);
        document->setValue(QStringLiteral("discountPercent"), 0.1);
        // The direct writes are recalculated here so the starting amount is 90 before the popover
        // opens.
        QCOMPARE(f.calculated(*document), 90.0);

        f.trigger("showDiscountPopover:");
        QCOMPARE(f.in<QComboBox>(Popover::Discount, "discountPopoverKindPopUp")->currentIndex(), 1);
        // The fraction 0.1 is shown as 10 per cent with two decimals in the current locale:
        // "10.00" in English, "10,00" in German.
        QCOMPARE(f.in<QLineEdit>(Popover::Discount, "discountPopoverValueView")->text(), QLocale().toString(10.0, 'f', 2));
        if (!typed.isEmpty())
            f.type(f.in(Popover::Discount, "discountPopoverValueView"), typed);
        f.click(Popover::Discount, "discountPopoverOKButton");
        QVERIFY(!f.window.popovers().isShown(Popover::Discount));
        QCOMPARE(document->real(QStringLiteral("discountPercent")), fraction);
        QCOMPARE(document->real(QStringLiteral("amount")), amount);
    }

    void addressFromContactsAndRecentClients()
    {
        Fixture f;
        // Client numbers come from this pattern. %COUNT% gives 1 for the first client, so the
        // button below fills in "K-1".
        f.defaults.setValue(QStringLiteral("clientPattern"), QStringLiteral("K-%COUNT%"));
        Record *document = f.addDocument();
        f.trigger("showAddressPopover:");
        auto *picker = f.window.editing()->addressPopover()->picker();
        // The test data folder holds at least six readable cards.
        QVERIFY(picker->model()->rowCount() >= 6);
        f.type(picker->searchField(), QStringLiteral("doe"));
        QCOMPARE(picker->model()->rowCount(), 1);
        // Making a row current is enough to fill the address and e-invoice fields. No double click
        // or OK is needed for the fields to fill.
        picker->list()->setCurrentIndex(picker->model()->index(0));
        const QString address = f.in<QPlainTextEdit>(Popover::Address, "addressViewPopover")->toPlainText();
        // The address starts with the pattern's name line and street line for Jane Doe. Later
        // lines are not compared.
        QVERIFY2(address.startsWith(QLatin1String("Jane Doe\nWork Road 2")), qPrintable(address));
        QCOMPARE(f.in<QLineEdit>(Popover::Address, "evoiceLegalNameViewPopover")->text(), QStringLiteral("Acme GmbH"));
        QCOMPARE(f.in<QLineEdit>(Popover::Address, "evoiceCountryCodeViewPopover")->text(), QStringLiteral("DE"));
        // The button creates a new client number from clientPattern.
        f.click(Popover::Address, "clientNumberButton");
        QCOMPARE(f.in<QPlainTextEdit>(Popover::Address, "clientNumberViewPopover")->toPlainText(), QStringLiteral("K-1"));
        f.click(Popover::Address, "addressPopoverOKButton");
        QVERIFY(!f.window.popovers().isShown(Popover::Address));
        // OK writes the shown address text and client number. The e-invoice city, not checked in a
        // field above, reaches the document too.
        QCOMPARE(document->text(QStringLiteral("address")), address);
        QCOMPARE(document->text(QStringLiteral("clientNumber")), QStringLiteral("K-1"));
        QCOMPARE(document->text(QStringLiteral("evoiceCity")), QStringLiteral("Hamburg"));
        // The accepted address is remembered once in the recent addresses list.
        QCOMPARE(f.session.addressesController.arrangedObjects().size(), 1);

        Record *other = f.addDocument();
        f.trigger("showAddressPopover:");
        // A new document's popover opens empty. The previous document's address is not carried
        // into it.
        QCOMPARE(f.in<QPlainTextEdit>(Popover::Address, "addressViewPopover")->toPlainText(), QString());
        f.in<QTabWidget>(Popover::Address, "addressTabView")->setCurrentIndex(1);
        // A double click on a remembered address applies both the address and its client number to
        // the second document.
        f.doubleClickRow(f.in<QTableView>(Popover::Address, "addressesTableView"), 0);
        QCOMPARE(other->text(QStringLiteral("address")), address);
        QCOMPARE(other->text(QStringLiteral("clientNumber")), QStringLiteral("K-1"));
    }

    // A client typed into the address tab keeps their name when the popover only adds an address; a person picked
    // afterwards names the client.
    void typedClientNameStaysWithoutAPick()
    {
        Fixture f;
        // Sets the preference that decides how the customer name is made from an address. The test
        // does not rely on what the value 1 stands for, only on the outcome checked below.
        f.defaults.setValue(QStringLiteral("clientNamePatternTag"), 1);
        Record *document = f.addDocument();
        // Toolbar item 0 shows the client name field.
        f.window.setSelectedToolbarItem(0);
        f.type(f.child("clientName"), QStringLiteral("Muster GmbH"));
        // Return commits the typed name to the document before the address popover opens.
        QTest::keyClick(f.child("clientName"), Qt::Key_Return);
        f.trigger("showAddressPopover:");
        // Typing an address by hand is not a pick, so the customer name typed earlier stays.
        f.type(f.in(Popover::Address, "addressViewPopover"), QStringLiteral("Muster GmbH, Hauptstraße 1"));
        f.click(Popover::Address, "addressPopoverOKButton");
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Muster GmbH"));
        QCOMPARE(f.child<QLineEdit>("clientName")->text(), QStringLiteral("Muster GmbH"));

        f.trigger("showAddressPopover:");
        auto *picker = f.window.editing()->addressPopover()->picker();
        f.type(picker->searchField(), QStringLiteral("doe"));
        // Picking Jane Doe from the contacts replaces the typed client name.
        picker->list()->setCurrentIndex(picker->model()->index(0));
        f.click(Popover::Address, "addressPopoverOKButton");
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Jane Doe"));

        // The pick is not remembered into the next opening: typing alone keeps the name again.
        f.type(f.child("clientName"), QStringLiteral("Beispiel AG"));
        QTest::keyClick(f.child("clientName"), Qt::Key_Return);
        // This opening starts with no pick. Only a pick made within one opening renames the
        // client.
        f.trigger("showAddressPopover:");
        f.type(f.in(Popover::Address, "addressViewPopover"), QStringLiteral("Beispiel AG"));
        f.click(Popover::Address, "addressPopoverOKButton");
        QCOMPARE(document->text(QStringLiteral("customerName")), QStringLiteral("Beispiel AG"));
    }

    // Tab goes down the client's fields in the order they stand, through the client number and its button.
    void tabWalksTheClientFields()
    {
        Fixture f;
        f.addDocument();
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.trigger("showAddressPopover:");
        f.in(Popover::Address, "addressViewPopover")->setFocus();
        // The widgets in the order Tab must reach them, starting at the address field. The loop
        // checks the focus and then presses Tab. The Tab pressed on the last name is not checked.
        for (const char *name : {"addressViewPopover", "emailViewPopover", "clientNumberViewPopover",
                                 "clientNumberButton", "vatIDViewPopover", "clientTitleViewPopover",
                                 "evoiceNameViewPopover"}) {
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void pickerListsAtOnceAndCatchesUpWithTheFolder()
    {
        Fixture f;
        f.addDocument();
        // The folder and its cards are removed when the test ends.
        QTemporaryDir folder;
        // Writes a minimal vCard 3.0 with family name "name" and given name Anna, so "Alt" shows
        // as "Anna Alt". The QFile closes at the end of the lambda, so the card is complete on
        // disk before the picker reads it.
        auto writeCard = [&](const QString &name) {
            QFile card(folder.filePath(name + QStringLiteral(".vcf")));
            QVERIFY(card.open(QIODevice::WriteOnly));
            card.write(QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:%1;Anna;;;\nFN:Anna %1\nEND:VCARD\n").arg(name).toUtf8());
        };
        writeCard(QStringLiteral("Alt"));
        AddressPopover *popover = f.window.editing()->addressPopover();
        // Pointing the popover at this folder replaces the test data folder set by the fixture.
        popover->setContactsFolder(folder.path());
        f.trigger("showAddressPopover:");
        QCOMPARE(popover->picker()->model()->rowCount(), 1);
        // The second card is written while the popover is closed, so the next opening has to
        // notice the folder changed.
        f.click(Popover::Address, "addressPopoverCancelButton");
        writeCard(QStringLiteral("Neu"));
        f.trigger("showAddressPopover:");
        // The reopened picker lists the previous reading at once and does not wait for the folder
        // to be read again.
        QCOMPARE(popover->picker()->model()->rowCount(), 1); // the last reading, until the new one is done
        f.type(popover->picker()->searchField(), QStringLiteral("neu"));
        // QTRY_ waits for the new reading to arrive. The search "neu" then leaves exactly the new
        // card, named "Anna Neu".
        QTRY_COMPARE(popover->picker()->model()->rowCount(), 1);
        QTRY_COMPARE(popover->picker()->model()->index(0).data().toString(), QStringLiteral("Anna Neu"));
    }

    void brokenCardIsReportedAndBlocksThePicker()
    {
        Fixture f;
        f.addDocument();
        f.trigger("showAddressPopover:");
        auto *picker = f.window.editing()->addressPopover()->picker();
        // Searching by the file name team.vcf finds the unreadable card in the test data.
        f.type(picker->searchField(), QStringLiteral("team.vcf"));
        QVERIFY(picker->model()->rowCount() >= 1);
        picker->list()->setCurrentIndex(picker->model()->index(0));
        // Picking an unreadable card is flagged, shows the hint and fills nothing: the e-invoice
        // city stays empty.
        QVERIFY(f.window.editing()->addressPopover()->unreadableCardPicked());
        QVERIFY(f.in<QLabel>(Popover::Address, "popoverHint")->isVisible());
        QCOMPARE(f.in<QLineEdit>(Popover::Address, "evoiceCityViewPopover")->text(), QString());
        f.click(Popover::Address, "addressPopoverCancelButton");
        f.trigger("showAddressPopover:");
        // After an unreadable card has been picked, the next attempt to open the popover is
        // refused with a single alert.
        QVERIFY(!f.window.popovers().isShown(Popover::Address));
        QCOMPARE(f.alerts.shown().size(), size_t(1));
        // Only the alert's opening words are compared, exactly as the program shows them.
        QVERIFY(f.alerts.shown().front().message.startsWith(QLatin1String("You have one ore more broken vcards")));
    }

    void contactsButtonStartsTheContactsProgram()
    {
        Fixture f;
        f.addDocument();
        f.trigger("showAddressPopover:");
        f.click(Popover::Address, "contactsButton");
        // With no handler set in the fixture's desktop, the button only shows this alert.
        QCOMPARE(f.alertMessages(), QStringList{QStringLiteral("No contacts program is installed.")});
        // Once a handler is set, one click launches that program once, with no alert.
        f.desktop.handler = QStringLiteral("/usr/bin/contacts-app");
        f.click(Popover::Address, "contactsButton");
        QCOMPARE(f.desktop.launched.size(), size_t(1));
        QCOMPARE(f.desktop.launched.front().program, QStringLiteral("/usr/bin/contacts-app"));
    }

    // Each row names an include box, a document attribute it carries and a value to set there. The
    // items row has no attribute and is judged by the item count instead.
    void templateCarriesTheIncludedGroups_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("client") << "templateIncludeClientButton" << "address" << QVariant(QStringLiteral("Muster AG"));
        QTest::newRow("title") << "templateIncludeTitleButton" << "subject" << QVariant(QStringLiteral("Chairs"));
        QTest::newRow("shipping") << "templateIncludeShippingButton" << "shippingTitle" << QVariant(QStringLiteral("Post"));
        QTest::newRow("discount") << "templateIncludeDiscountButton" << "discountTitle" << QVariant(QStringLiteral("Rabatt"));
        QTest::newRow("items") << "templateIncludeItemsButton" << "" << QVariant();
    }
    void templateCarriesTheIncludedGroups()
    {
        QFETCH(QString, box);
        QFETCH(QString, attribute);
        QFETCH(QVariant, value);
        // Each pass builds a fresh Fixture. The group is first included, then left out, and the
        // target document must match the row's value only when it was included.
        for (const bool included : {true, false}) {
            Fixture f;
            Record *source = f.addDocument();
            f.addItem(QStringLiteral("Chair"), QStringLiteral("1"), QStringLiteral("10"));
            // All four texts are first set to "x". The row's own attribute is then overwritten
            // with its value, so a target that shows the value got it from the template.
            for (const char *field : {"address", "subject", "shippingTitle", "discountTitle"})
                source->setValue(QLatin1String(field), QStringLiteral("x"));
            if (!attribute.isEmpty())
                source->setValue(attribute, value);
            f.trigger("showTemplatePopover:");
            f.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(0);
            // All check boxes in the template popover are cleared except the row's box, and that
            // one only while "included" is true. The template then carries at most one group.
            for (QCheckBox *check : f.frame(Popover::Template)->findChildren<QCheckBox *>())
                check->setChecked(check->objectName() == box && included);
            f.type(f.in(Popover::Template, "templateNameField"), QStringLiteral("Chairs"));
            f.click(Popover::Template, "createTemplateButton");
            QVERIFY(!f.window.popovers().isShown(Popover::Template));
            QCOMPARE(f.session.templatesController.arrangedObjects().size(), 1);

            // The template is applied to a new, empty document. items() and the attribute are then
            // read from that target, not from the source.
            Record *target = f.addDocument();
            f.trigger("showTemplatePopover:");
            f.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(1);
            f.doubleClickRow(f.in<QTableView>(Popover::Template, "templatesTableView"), 0);
            QVERIFY(!f.window.popovers().isShown(Popover::Template));
            if (attribute.isEmpty())
                QCOMPARE(f.items().size(), included ? 1 : 0);
            else
                QCOMPARE(target->text(attribute) == value.toString(), included);
        }
    }

    // Every tax box names its tax with the rate it charges, the rate in the user's locale: two taxes of one title
    // are told apart in the item popover, the shipping popover and the item sheet.
    void taxBoxesNameTitleAndRate_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QStringList>("shown"); // each followed by a non-breaking space and "%"
        QTest::newRow("German, two taxes called USt.") << true << QStringList{"USt.", "USt.", "Steuer"}
            << QList<double>{0.19, 0.07, 0.0} << QStringList{"USt. 19", "USt. 7", "Steuer 0"};
        QTest::newRow("German, decimal comma") << true << QStringList{"MwSt.", "MwSt.", "USt."}
            << QList<double>{0.055, 0.105, 0.19125} << QStringList{"MwSt. 5,5", "MwSt. 10,5", "USt. 19,125"};
        QTest::newRow("English, two taxes called VAT") << false << QStringList{"VAT", "VAT", "Sales Tax"}
            << QList<double>{0.2, 0.075, 0.0825} << QStringList{"VAT 20", "VAT 7.5", "Sales Tax 8.25"};
        QTest::newRow("English, taxes without a title") << false << QStringList{"", "GST", ""}
            << QList<double>{0.1, 0.05, 0.15} << QStringList{"Tax 1 10", "GST 5", "Tax 3 15"};
    }
    void taxBoxesNameTitleAndRate()
    {
        QFETCH(bool, german);
        QFETCH(QStringList, titles);
        QFETCH(QList<double>, rates);
        QFETCH(QStringList, shown);
        useGermanNumbers(german);
        Fixture f;
        // The taxes are set before addInvoice, so the new document is made with these titles and
        // rates.
        for (int n = 1; n <= 3; ++n) {
            f.defaults.setValue(QStringLiteral("tax%1Enabled").arg(n), true);
            f.defaults.setValue(QStringLiteral("tax%1Title").arg(n), titles[n - 1]);
            f.defaults.setValue(QStringLiteral("tax%1Rate").arg(n), rates[n - 1]);
        }
        f.trigger("addInvoice:");
        // QVERIFY and QCOMPARE inside this lambda only return from the lambda. The caller checks
        // currentTestFailed after each use to stop there.
        const auto expectBoxes = [&](QWidget *in, const QString &prefix) {
            for (int n = 1; n <= 3; ++n) {
                auto *box = in->findChild<QCheckBox *>(prefix + QString::number(n) + QStringLiteral("Button"));
                QVERIFY2(box, qPrintable(prefix));
                QCOMPARE(box->text(), shown[n - 1] + QStringLiteral("\u00a0%"));
                // The accessible name matches the visible text.
                QCOMPARE(box->accessibleName(), box->text());
            }
        };
        f.trigger("showItemPopover:");
        expectBoxes(f.frame(Popover::Item), QStringLiteral("itemPopoverTax"));
        if (QTest::currentTestFailed())
            return;
        // The item added here gives the table a row to open in the item sheet later.
        f.type(f.in(Popover::Item, "itemPopoverTitleView"), QStringLiteral("Chair"));
        f.click(Popover::Item, "itemPopoverAddButton");
        f.trigger("showShippingPopover:");
        expectBoxes(f.frame(Popover::Shipping), QStringLiteral("shippingPopoverTax"));
        if (QTest::currentTestFailed())
            return;
        f.click(Popover::Shipping, "shippingPopoverCancelButton");
        f.child<QTableView>("itemsTableView")->selectRow(0);
        QTest::mouseClick(f.child<QPushButton>("editItemButton"), Qt::LeftButton);
        ItemSheet *sheet = f.window.editing()->itemSheet();
        QVERIFY(sheet->isVisible());
        expectBoxes(sheet, QStringLiteral("itemSheetTax"));
    }

    // A title or rate changed in the preferences shows in the open popover at once. A box shows the rate its tax
    // charges the current document, which keeps the rates it was made with: a new document charges the new rate,
    // and the line it gets is taxed at what its box said.
    void taxBoxesFollowThePreferences()
    {
        Fixture f;
        f.trigger("addInvoice:");
        f.trigger("showItemPopover:");
        auto *box = f.in<QCheckBox>(Popover::Item, "itemPopoverTax1Button");
        QCOMPARE(box->text(), QStringLiteral("VAT 19\u00a0%"));
        // A title change reaches the open box at once.
        f.defaults.setValue(QStringLiteral("tax1Title"), QStringLiteral("USt."));
        QCOMPARE(box->text(), QStringLiteral("USt. 19\u00a0%"));
        QCOMPARE(box->accessibleName(), box->text());
        // A rate change does not reach the open box: the current document keeps the 19 % it was
        // made with.
        f.defaults.setValue(QStringLiteral("tax1Rate"), 0.16);
        QCOMPARE(box->text(), QStringLiteral("USt. 19\u00a0%"));
        f.click(Popover::Item, "itemPopoverCancelButton");

        // The new document is made after the rate change, so its box shows 16 %. The box pointer
        // from before still refers to the same widget.
        f.trigger("addInvoice:");
        f.trigger("showItemPopover:");
        QCOMPARE(box->text(), QStringLiteral("USt. 16\u00a0%"));
        // Changing the rate to 0.07 while the popover is open does not change the new document's
        // 16 %. The item added next is taxed at what its box showed.
        f.defaults.setValue(QStringLiteral("tax1Rate"), 0.07);
        f.type(f.in(Popover::Item, "itemPopoverTitleView"), QStringLiteral("Chair"));
        box->setChecked(true);
        f.click(Popover::Item, "itemPopoverAddButton");
        QCOMPARE(f.items().size(), 1);
        // The item keeps the rate and title its box showed. The rate compares equal to 0.16 after
        // a round trip through float.
        QCOMPARE(f.items().first()->real(QStringLiteral("tax1Percent")), double(0.16f));
        QCOMPARE(f.items().first()->text(QStringLiteral("tax1Title")), QStringLiteral("USt."));
        f.trigger("showShippingPopover:");
        // The shipping box on the same document also shows 16 %.
        QCOMPARE(f.in<QCheckBox>(Popover::Shipping, "shippingPopoverTax1Button")->text(), QStringLiteral("USt. 16\u00a0%"));
    }

    void itemSheetEditsTheItemWithUndo()
    {
        // German numbers. "1.2x" must be refused, and "1.200,50" read as 1200.5.
        useGermanNumbers(true);
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Chair"), QStringLiteral("1"), QStringLiteral("10"));
        Record *item = f.items().first();
        f.child<QTableView>("itemsTableView")->selectRow(0);
        QTest::mouseClick(f.child<QPushButton>("editItemButton"), Qt::LeftButton);
        ItemSheet *sheet = f.window.editing()->itemSheet();
        QVERIFY(sheet->isVisible());
        QCOMPARE(sheet->findChild<QLineEdit *>(QStringLiteral("itemSheetTitleView"))->text(), QStringLiteral("Chair"));
        f.type(sheet->findChild<QLineEdit *>(QStringLiteral("itemSheetBaseAmountView")), QStringLiteral("1.2x"));
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("editItemSheetOKButton")), Qt::LeftButton);
        // A refused price keeps the sheet open with its hint and leaves the item at 10.
        QVERIFY(sheet->isVisible());
        QVERIFY(sheet->findChild<QLabel *>(QStringLiteral("popoverHint"))->isVisible());
        QCOMPARE(item->real(QStringLiteral("baseAmount")), 10.0);
        f.type(sheet->findChild<QLineEdit *>(QStringLiteral("itemSheetTitleView")), QStringLiteral("Armchair"));
        f.type(sheet->findChild<QLineEdit *>(QStringLiteral("itemSheetBaseAmountView")), QStringLiteral("1.200,50"));
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("editItemSheetOKButton")), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        QCOMPARE(item->text(QStringLiteral("title")), QStringLiteral("Armchair"));
        // The document's net sum follows the edited price at once: 1 × 1200.5.
        QCOMPARE(document->real(QStringLiteral("subAmount")), 1200.5);
        QCOMPARE(f.child<QTableView>("itemsTableView")->model()->index(0, 0).data().toString(), QStringLiteral("Armchair"));
        f.trigger("undo:");
        // One undo takes back the title and the price together.
        QCOMPARE(item->text(QStringLiteral("title")), QStringLiteral("Chair"));
        QCOMPARE(document->real(QStringLiteral("subAmount")), 10.0);
    }

    // Each text of an item goes from its popover field into the item, back into the field from the catalogue, into
    // the edit sheet's field and from there into the item again: no field reads or fills another's text.
    void itemTextsKeepTheirFieldsInPopoverAndSheet()
    {
        // Each text of an item with its popover field, sheet field and item attribute. Each field
        // gets its own attribute name as text, so a field that read or filled another's text would
        // show the wrong name.
        const struct
        {
            const char *popover;
            const char *sheet;
            const char *attribute;
        } texts[] = {{"itemPopoverTitleView", "itemSheetTitleView", "title"},
                     {"itemSubTitleViewPopover", "itemSubTitleViewSheet", "subtitle"},
                     {"itemPopoverUnitView", "itemSheetUnitView", "unit"},
                     {"itemPopoverSKUView", "itemSheetSKUView", "sku"},
                     {"itemPopoverNoteView", "itemSheetNoteView", "note"}};
        Fixture f;
        f.addDocument();
        f.trigger("showItemPopover:");
        for (const auto &text : texts)
            f.type(f.in(Popover::Item, text.popover), QLatin1String(text.attribute));
        f.click(Popover::Item, "itemPopoverAddButton");
        QCOMPARE(f.items().size(), 1);
        Record *item = f.items().first();
        for (const auto &text : texts)
            QCOMPARE(item->text(QLatin1String(text.attribute)), QLatin1String(text.attribute));

        f.trigger("showItemPopover:");
        f.in<QTabWidget>(Popover::Item, "itemTabView")->setCurrentIndex(1);
        // The catalogue entry made by Add fills each popover field back with its own text.
        f.doubleClickRow(f.in<QTableView>(Popover::Item, "recentItemsTableView"), 0);
        for (const auto &text : texts)
            QCOMPARE(fieldText(f.in(Popover::Item, text.popover)), QLatin1String(text.attribute));
        f.click(Popover::Item, "itemPopoverCancelButton");

        f.child<QTableView>("itemsTableView")->selectRow(0);
        QTest::mouseClick(f.child<QPushButton>("editItemButton"), Qt::LeftButton);
        ItemSheet *sheet = f.window.editing()->itemSheet();
        QVERIFY(sheet->isVisible());
        for (const auto &text : texts) {
            QWidget *field = sheet->findChild<QWidget *>(QLatin1String(text.sheet));
            QCOMPARE(fieldText(field), QLatin1String(text.attribute));
            // Upper case marks the sheet's new text apart from the text the item already has.
            f.type(field, QString::fromLatin1(text.attribute).toUpper());
        }
        QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("editItemSheetOKButton")), Qt::LeftButton);
        QVERIFY(!sheet->isVisible());
        for (const auto &text : texts)
            QCOMPARE(item->text(QLatin1String(text.attribute)), QString::fromLatin1(text.attribute).toUpper());
    }

    // The items table as the screen shows it, painted only by what the window itself asks for after each kind of
    // change, is the table as it would be painted afresh.
    void itemsTableShowsEachChangeAtOnce_data()
    {
        // Four kinds of change. After each, the items table on screen must match a fresh painting
        // of it.
        QTest::addColumn<QString>("change");
        QTest::newRow("price edited in the sheet") << "edit";
        QTest::newRow("item added") << "add";
        QTest::newRow("item deleted") << "delete";
        QTest::newRow("edit undone") << "undo";
    }
    void itemsTableShowsEachChangeAtOnce()
    {
        QFETCH(QString, change);
        Fixture f;
        f.addDocument();
        for (const char *title : {"Chair", "Desk", "Lamp"})
            f.addItem(QLatin1String(title), QStringLiteral("1"), QStringLiteral("10"));
        f.trigger("itemsItem");
        auto *table = f.child<QTableView>("itemsTableView");
        // What the screen shows once the window has caught up with the events the change left.
        auto onScreen = [&] {
            // Lets the window handle pending events for up to 100 ms, so repaints the change
            // scheduled have run before the screen is grabbed.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            const QPoint at = table->viewport()->mapTo(&f.window, QPoint(0, 0));
            // Grabs the viewport's area of the window from the screen, so regions the window did
            // not repaint still show their old pixels.
            return f.window.screen()->grabWindow(f.window.winId(), at.x(), at.y(), table->viewport()->width(),
                                                 table->viewport()->height()).toImage();
        };
        // Renders the viewport directly from the model, as it would be painted afresh.
        auto afresh = [&] { return table->viewport()->grab().toImage(); };
        // The first comparison is the baseline, before any change.
        QCOMPARE(onScreen(), afresh());
        if (change == QLatin1String("edit") || change == QLatin1String("undo")) {
            table->selectRow(1);
            QTest::mouseClick(f.child<QPushButton>("editItemButton"), Qt::LeftButton);
            ItemSheet *sheet = f.window.editing()->itemSheet();
            f.type(sheet->findChild<QLineEdit *>(QStringLiteral("itemSheetBaseAmountView")), QStringLiteral("7.25"));
            QTest::mouseClick(sheet->findChild<QPushButton *>(QStringLiteral("editItemSheetOKButton")), Qt::LeftButton);
            // Column 3 shows the price, here in English with two decimals.
            QCOMPARE(table->model()->index(1, 3).data().toString(), QStringLiteral("7.25"));
            if (change == QLatin1String("undo")) {
                // For the undo row, the edited state must also be painted correctly before it is
                // undone.
                QCOMPARE(onScreen(), afresh());
                f.trigger("undo:");
                QCOMPARE(table->model()->index(1, 3).data().toString(), QStringLiteral("10.00"));
            }
        } else if (change == QLatin1String("add")) {
            f.addItem(QStringLiteral("Shelf"), QStringLiteral("2"), QStringLiteral("30"));
            QCOMPARE(table->model()->rowCount(), 4);
        } else {
            table->selectRow(0);
            // The next alert is answered with the default button, which deletes.
            f.alerts.answerNext(DefaultButton);
            QTest::mouseClick(f.child<QPushButton>("deleteItemButton"), Qt::LeftButton);
            QCOMPARE(table->model()->rowCount(), 2);
        }
        QCOMPARE(onScreen(), afresh());
    }

    void deleteItemAsksFirst_data()
    {
        // The answer given to the confirmation alert and how many items remain. The default button
        // deletes, the alternate button cancels.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("Delete") << int(DefaultButton) << 1;
        QTest::newRow("Cancel") << int(AlternateButton) << 2;
    }
    void deleteItemAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, left);
        Fixture f;
        Record *document = f.addDocument();
        f.addItem(QStringLiteral("Chair"), QStringLiteral("1"), QStringLiteral("10"));
        f.addItem(QStringLiteral("Desk"), QStringLiteral("1"), QStringLiteral("100"));
        // Row 1 is the Desk at 100. Deleting it leaves a net sum of 10; cancelling keeps 10 + 100
        // = 110.
        f.child<QTableView>("itemsTableView")->selectRow(1);
        f.alerts.answerNext(answer);
        QTest::mouseClick(f.child<QPushButton>("deleteItemButton"), Qt::LeftButton);
        // The last alert is the confirmation question, with this exact wording, whatever the
        // answer.
        QCOMPARE(f.alertMessages().last(), QStringLiteral("Deleting items is permanent and cannot be undone. Do you really want to delete the selected item?"));
        QCOMPARE(f.items().size(), left);
        QCOMPARE(document->real(QStringLiteral("subAmount")), left == 1 ? 10.0 : 110.0);
    }

    void itemsFollowTheChosenOrderAndMoveByDrag_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        // Each row moves the row at "from" so that it lands before row "to" of the order ABCD. 0→3
        // puts A before D, giving BCAD. A negative target, as in 2→−1, puts C at the top. A target
        // of 4 appends the row at the end.
        QTest::newRow("first row to position 3") << 0 << 3 << "BCAD";
        QTest::newRow("last row to the top") << 3 << 0 << "DABC";
        QTest::newRow("above a negative row") << 2 << -1 << "CABD";
        QTest::newRow("to the end") << 1 << 4 << "ACDB";
    }
    void itemsFollowTheChosenOrderAndMoveByDrag()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        Fixture f;
        // Sort order 1 is the one chosen in the combo box below.
        f.defaults.setValue(QStringLiteral("itemSortOrder"), 1);
        f.addDocument();
        auto *table = f.child<QTableView>("itemsTableView");
        // Added in one and the same second, as a quick user does: the order still holds.
        for (const char *title : {"A", "B", "C", "D"})
            f.addItem(QLatin1String(title), QStringLiteral("1"), QStringLiteral("1"));
        auto titles = [&] {
            QString shown;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                shown += table->model()->index(row, 0).data().toString();
            return shown;
        };
        auto *combo = f.child<QComboBox>("itemSortOrderPopUp");
        // setCurrentIndex does not emit activated, and the window reacts to activated, so the
        // signal is emitted by hand as a user's choice would.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCOMPARE(titles(), QStringLiteral("ABCD"));
        auto *model = qobject_cast<ItemsTableModel *>(table->model());
        QVERIFY(model);
        // The drag is run through the model directly: mimeData from the row at "from", then a drop
        // at row "to".
        std::unique_ptr<QMimeData> data(model->mimeData({model->index(from, 0)}));
        QVERIFY(model->acceptDrop(data.get(), to, Qt::MoveAction, true));
        QCOMPARE(titles(), order);
        // The order is the items' own now: the list arranged again keeps it.
        f.session.itemsController.rearrange();
        QCOMPARE(titles(), order);
        // After the move exactly one row is selected.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

        // Ordered by title, a row has nowhere to go: the table refuses a drag over it and says why.
        const auto dragOverAccepted = [&] {
            std::unique_ptr<QMimeData> dragged(model->mimeData({model->index(0, 0)}));
            const QPoint at = table->visualRect(model->index(2, 0)).center();
            QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &enter);
            QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &move);
            QDragLeaveEvent leave;
            QApplication::sendEvent(table->viewport(), &leave);
            return move.isAccepted();
        };
        f.trigger("itemsItem");
        QVERIFY(table->isVisible());
        // Under the manual order a drag over a row is accepted, and the table has no tooltip.
        QVERIFY(dragOverAccepted());
        QVERIFY(table->toolTip().isEmpty());
        // Index 2 is the order by title, chosen the same way as a user would choose it.
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        QCOMPARE(titles(), QStringLiteral("ABCD"));
        // Rows can still be dragged under the title order. It is the drop over them that is
        // refused.
        QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled);
        QVERIFY(!dragOverAccepted());
        // The tooltip explains the refusal and names the combo box's entry 1.
        QVERIFY2(table->toolTip().contains(combo->itemText(1)), qPrintable(table->toolTip()));
        QCOMPARE(titles(), QStringLiteral("ABCD"));
        // The chosen order is saved to the defaults.
        QCOMPARE(f.defaults.integer(QStringLiteral("itemSortOrder")), 2);
    }
};

// QTEST_MAIN builds the application the widgets need and runs every private slot of PopoversTest,
// with each data row in turn. The .moc include follows because the class with Q_OBJECT is declared
// in this .cpp file.
QTEST_MAIN(PopoversTest)
#include "tst_popovers.moc"
