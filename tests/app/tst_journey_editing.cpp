// A user fills a whole invoice through the popovers and the item sheet, keeps it as a template, copies, converts and
// deletes documents, and finds everything again after a restart.
#include "journeyrun.h"

#include "app/mainwindow/popoverhost.h"
#include "app/popovers/addresspopover.h"
#include "app/popovers/contactspicker.h"
#include "app/popovers/documentediting.h"
#include "records/calc/invoicecalculation.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace keft;

namespace {

// Extends Run with settings that the editing journey needs before any document exists: tax at 19
// %, an address pattern, templates that keep every group, and a contacts folder from the test
// data.
struct EditingRun : test::Run
{
    explicit EditingRun(const QString &home)
        : Run(home)
    {
        defaults.setValue(QStringLiteral("tax1Enabled"), true);
        defaults.setValue(QStringLiteral("tax1Rate"), 0.19);
        defaults.setValue(QStringLiteral("prefsAddressPattern"),
                          QStringLiteral("%FIRSTNAME% %LASTNAME%\n%STREET%\n%ZIP% %CITY%"));
        for (const char *group : {"templateIncludeClient", "templateIncludeTitle", "templateIncludeItems",
                                  "templateIncludeShipping", "templateIncludeDiscount"})
            defaults.setValue(QLatin1String(group), true);
        // The address popover reads its contacts from the vCard folder under the test data.
        window.editing()->addressPopover()->setContactsFolder(QStringLiteral(KEFT_TEST_DATA "/records/vcard/contacts"));
    }

    // Looks the child up only inside the frame of the given popover, so equal names in different
    // popovers cannot clash.
    template<typename T = QWidget>
    T *in(Popover popover, const char *name)
    {
        return window.popovers().frame(popover)->findChild<T *>(QLatin1String(name));
    }
    // Only line edits are selected first. In other widgets the Delete key removes just what
    // follows the cursor, so those fields are expected to start empty.
    void typeInto(QWidget *field, const QString &text)
    {
        field->setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // Clicks the named button inside the given popover.
    void press(Popover popover, const char *button) { QTest::mouseClick(in<QPushButton>(popover, button), Qt::LeftButton); }
    void doubleClickRow(QTableView *table, int row)
    {
        // The row is clicked at the centre of its first cell to select it, then double-clicked.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Opens the item popover afresh for each item, fills title, quantity and price, and adds the
    // item to the current document.
    void addItem(const QString &title, const QString &quantity, const QString &price)
    {
        trigger("showItemPopover:");
        typeInto(in(Popover::Item, "itemPopoverTitleView"), title);
        typeInto(in(Popover::Item, "itemPopoverQuantityView"), quantity);
        typeInto(in(Popover::Item, "itemPopoverBaseAmountView"), price);
        press(Popover::Item, "itemPopoverAddButton");
    }
    // Counts the items of the current document as its controller lists them.
    int itemCount() const { return int(session.itemsController.arrangedObjects().size()); }
};

} // namespace

class EditingJourneyTest : public QObject
{
    Q_OBJECT

private slots:
    void fillAnInvoiceKeepItAsTemplateAndRestart()
    {
        QTemporaryDir home;
        // The total is kept outside the first run so it can be compared after the restart.
        double total = 0;
        {
            EditingRun run(home.path());
            run.trigger("addInvoice:");
            Record *invoice = run.session.currentInvoice();

            // The client from the contacts folder.
            run.trigger("showAddressPopover:");
            ContactsPicker *picker = run.window.editing()->addressPopover()->picker();
            run.typeInto(picker->searchField(), QStringLiteral("rossi"));
            // The search text must match exactly one contact in the test folder.
            QCOMPARE(picker->model()->rowCount(), 1);
            picker->list()->setCurrentIndex(picker->model()->index(0));
            run.press(Popover::Address, "addressPopoverOKButton");
            // The chosen contact's address is built from the pattern set in EditingRun, with the
            // name on its first line.
            QVERIFY(invoice->text(QStringLiteral("address")).startsWith(QLatin1String("Anna Rossi\n")));
            QCOMPARE(run.child<QPlainTextEdit>("addressView")->toPlainText(), invoice->text(QStringLiteral("address")));

            // Three items, the third taken from the catalogue.
            run.addItem(QStringLiteral("Consulting"), QStringLiteral("2"), QStringLiteral("50"));
            run.addItem(QStringLiteral("Travel"), QStringLiteral("1"), QStringLiteral("30"));
            run.trigger("showItemPopover:");
            // The quantity is typed before the catalogue row is picked.
            run.typeInto(run.in(Popover::Item, "itemPopoverQuantityView"), QStringLiteral("3"));
            run.in<QTabWidget>(Popover::Item, "itemTabView")->setCurrentIndex(1);
            auto *catalogue = run.in<QTableView>(Popover::Item, "recentItemsTableView");
            run.typeInto(run.in(Popover::Item, "recentItemsTableViewSearch"), QStringLiteral("trav"));
            run.doubleClickRow(catalogue, 0);
            run.press(Popover::Item, "itemPopoverAddButton");
            QCOMPARE(run.itemCount(), 3);
            // The recent items hold two entries after three items, so picking an existing title
            // from the catalogue added no new entry.
            QCOMPARE(run.session.recentItemsController.arrangedObjects().size(), 2);

            // Shipping and a discount of 10 %.
            run.trigger("showShippingPopover:");
            run.in<QCheckBox>(Popover::Shipping, "shippingPopoverEnabledButton")->setChecked(true);
            run.typeInto(run.in(Popover::Shipping, "shippingPopoverTitleView"), QStringLiteral("Parcel"));
            run.typeInto(run.in(Popover::Shipping, "shippingPopoverAmountView"), QStringLiteral("4.90"));
            run.press(Popover::Shipping, "shippingPopoverOKButton");
            run.trigger("showDiscountPopover:");
            run.in<QCheckBox>(Popover::Discount, "discountPopoverEnabledButton")->setChecked(true);
            // Index 1 is the percentage kind: the 10 typed here is stored as 0.1, as checked after
            // the restart.
            run.in<QComboBox>(Popover::Discount, "discountPopoverKindPopUp")->setCurrentIndex(1);
            run.typeInto(run.in(Popover::Discount, "discountPopoverValueView"), QStringLiteral("10"));
            run.press(Popover::Discount, "discountPopoverOKButton");

            // What the window shows is what the calculation gives.
            total = invoice->real(QStringLiteral("amount"));
            const QString shown = run.child<QLabel>("itemsTotals")->text();
            calculateInvoice(*invoice, run.defaults, run.log);
            QCOMPARE(invoice->real(QStringLiteral("amount")), total);
            // The totals label must show the same amount with two decimals in the current locale.
            QVERIFY2(shown.contains(QLocale().toString(total, 'f', 2)), qPrintable(shown));
            // Only a range is checked, so tax, shipping and discount may be applied in any order
            // that lands there.
            QVERIFY(total > 200 && total < 260);

            // Kept as a template and applied to a new document.
            run.trigger("showTemplatePopover:");
            // Tab 0 creates templates and tab 1 applies them.
            run.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(0);
            run.typeInto(run.in(Popover::Template, "templateNameField"), QStringLiteral("Standard"));
            run.press(Popover::Template, "createTemplateButton");
            run.trigger("addInvoice:");
            Record *fromTemplate = run.session.currentInvoice();
            QCOMPARE(run.itemCount(), 0);
            run.trigger("showTemplatePopover:");
            run.in<QTabWidget>(Popover::Template, "templatesTabView")->setCurrentIndex(1);
            run.in<QTableView>(Popover::Template, "templatesTableView")->selectRow(0);
            run.press(Popover::Template, "applyTemplateButton");
            // Applying the template brings back all three items and shipping, and the discount
            // with them, so the amount matches the first invoice.
            QCOMPARE(run.itemCount(), 3);
            QCOMPARE(fromTemplate->real(QStringLiteral("amount")), total);
            QCOMPARE(fromTemplate->text(QStringLiteral("shippingTitle")), QStringLiteral("Parcel"));

            // Copies with and without items, a converted quote.
            run.session.invoicesController.setSelectedObjects({invoice});
            run.trigger("duplicateInvoice:");
            QCOMPARE(run.itemCount(), 3);
            run.session.invoicesController.setSelectedObjects({invoice});
            run.trigger("duplicateInvoiceWithoutItems:");
            QCOMPARE(run.itemCount(), 0);
            run.trigger("addQuote:");
            Record *quote = run.session.currentInvoice();
            run.trigger("convertQuoteToInvoice:");
            QCOMPARE(quote->integer(QStringLiteral("kind")), qint64(1));
            // Five documents: the first invoice, the one from the template, two copies and the
            // converted quote.
            QCOMPARE(run.documents().size(), 5);

            // Deleting the converted quote raises the counter back; deleting a copy without it keeps it.
            const QString countBefore = run.defaults.string(QStringLiteral("invCount"));
            // Two answers are queued for each delete: one confirms the deletion, the other answers
            // the counter question.
            run.alerts.answerNext(DefaultButton);
            run.alerts.answerNext(DefaultButton);
            // The converted quote is current, so this deletes it and, with the default answer,
            // adjusts the counter.
            run.trigger("deleteInvoice:");
            QCOMPARE(run.documents().size(), 4);
            const QString adjusted = run.defaults.string(QStringLiteral("invCount"));
            QVERIFY(adjusted != countBefore);
            run.session.invoicesController.setSelectedObjects({fromTemplate});
            run.alerts.answerNext(DefaultButton);
            // The alternate answer declines the counter change, so the counter stays as it was
            // after the first deletion.
            run.alerts.answerNext(AlternateButton);
            run.trigger("deleteInvoice:");
            QCOMPARE(run.documents().size(), 3);
            QCOMPARE(run.defaults.string(QStringLiteral("invCount")), adjusted);

            run.trigger("terminate:");
            QVERIFY(run.saved);
        }
        EditingRun again(home.path());
        QCOMPARE(again.documents().size(), 3);
        Record *invoice = nullptr;
        // Copies with items also have three of them; the number RE-1 singles out the first
        // invoice.
        for (Record *document : again.documents())
            if (document->relatedSet(QStringLiteral("items")).size() == 3
                && document->text(QStringLiteral("number")) == QLatin1String("RE-1"))
                invoice = document;
        QVERIFY(invoice);
        QCOMPARE(invoice->real(QStringLiteral("amount")), total);
        QVERIFY(invoice->text(QStringLiteral("address")).startsWith(QLatin1String("Anna Rossi\n")));
        // The 10 % discount is stored as a fraction.
        QCOMPARE(invoice->real(QStringLiteral("discountPercent")), 0.1);
        // One template, two recent items, one shipping entry and one address must have been saved
        // with the documents.
        QCOMPARE(again.session.templatesController.arrangedObjects().size(), 1);
        QCOMPARE(again.session.recentItemsController.arrangedObjects().size(), 2);
        QCOMPARE(again.session.recentShippingArrayController.arrangedObjects().size(), 1);
        QCOMPARE(again.session.addressesController.arrangedObjects().size(), 1);
        again.session.invoicesController.setSelectedObjects({invoice});
        // Selecting the invoice after the restart fills the items table with its three rows.
        QCOMPARE(again.child<QTableView>("itemsTableView")->model()->rowCount(), 3);
    }
};

QTEST_MAIN(EditingJourneyTest)
#include "tst_journey_editing.moc"
