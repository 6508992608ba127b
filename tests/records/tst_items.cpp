/*
 * Tests ItemActions through a SessionFixture and a view that records its callbacks. Before each
 * slot, init builds a new fixture, clears the view and makes a new ItemActions on the new session.
 * Each slot then drives one action (add, add from the catalogue, delete, edit, sort) and checks
 * four things: the stored records, the session's controllers, the alerts the fixture collected and
 * the view calls in their order. Delayed work, such as the scroll after an add, only runs when a
 * test advances the fixture's scheduler. Each data-driven slot pairs with its _data table through
 * QFETCH.
 */
#include "records/items/itemactions.h"

#include "recordlines.h"
#include "sessionfixture.h"

#include <QtTest>

using namespace keft;
using namespace keft::test;

namespace {

// Stands in for the UI by appending one name per callback to `calls`, so a test compares the exact
// order of view steps an action took. beginEditItemSheet also keeps the record it was given in
// `editing`.
struct RecordingItemsView : ItemsView
{
    QStringList calls;
    // Points at a record in the fixture's context and does not own it; init clears it by assigning
    // a default view.
    Record *editing = nullptr;
    void closeItemPopover() override { calls << QStringLiteral("close"); }
    void scrollToSelectedItem() override { calls << QStringLiteral("scroll"); }
    void focusQuantityField() override { calls << QStringLiteral("focusQuantity"); }
    void beginEditItemSheet(Record &item) override
    {
        editing = &item;
        calls << QStringLiteral("beginEdit");
    }
    void endEditItemSheet() override { calls << QStringLiteral("endEdit"); }
    void setEditItemButtonOn() override { calls << QStringLiteral("editButtonOn"); }
};

// Maps records to their "title" text in list order, so membership and arrangement checks compare
// readable names.
QStringList titles(const QList<Record *> &records)
{
    QStringList list;
    for (const Record *r : records)
        list << r->text(QStringLiteral("title"));
    return list;
}

} // namespace

class ItemsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> f;
    // A member rather than a pointer, so init resets it in place with `view = {}` and ItemActions
    // is handed the same object every time.
    RecordingItemsView view;
    std::unique_ptr<ItemActions> actions;

    // Every "RecentItem" record in the context, which is where addItem remembers entries.
    QList<Record *> catalogue() { return f->context->fetchAll(QStringLiteral("RecentItem")); }

private slots:
    // Runs before every slot. The fixture must come first, since the new ItemActions is built from
    // its session.
    void init()
    {
        f = std::make_unique<SessionFixture>();
        view = {};
        actions = std::make_unique<ItemActions>(f->session, view);
    }

    // One addItem with taxes partly configured in the settings. Tax 2 has a rate but is not
    // enabled or ticked, and tax 3 only has its compound flag set. The test checks the stored
    // line, its catalogue entry, the selection, the totals and the deferred scroll.
    void addItemMakesTheLineFromFormAndSettings()
    {
        Record *document = f->addDocument();
        f->defaults.setValue(QStringLiteral("tax1Title"), QStringLiteral("VAT"));
        f->defaults.setValue(QStringLiteral("tax1Rate"), 0.19);
        f->defaults.setValue(QStringLiteral("tax2Rate"), 0.07);
        f->defaults.setValue(QStringLiteral("tax3IsCompound"), true);
        f->defaults.setValue(QStringLiteral("tax1Enabled"), true);
        ItemForm form;
        form.title = QStringLiteral("Chair");
        form.unit = QStringLiteral("pcs");
        form.sku = QStringLiteral("C-7");
        form.note = QStringLiteral("stackable");
        form.quantity = 4;
        form.price = 19.99f;
        form.tax1 = true;
        actions->addItem(form);

        const QList<Record *> items = document->relatedSet(QStringLiteral("items"));
        QCOMPARE(items.size(), 1);
        const Record *item = items.first();
        // An empty field is stored as empty text.
        const QVariantMap typed{{"title", "Chair"}, {"subtitle", ""}, {"unit", "pcs"}, {"sku", "C-7"},
                                {"note", "stackable"}, {"baseAmount", 19.99f}, {"misc1", ""}, {"misc2", 0},
                                {"misc3", 0}, {"misc4", false}, {"misc5", f->clock.now()}};
        QVariantMap line = typed;
        // A missing setting leaves its tax title unset and gives a rate of 0; the amounts are the calculation's.
        line.insert(QVariantMap{{"unitCount", 4}, {"isTax1Applied", true}, {"isTax2Applied", false},
                                {"isTax3Applied", false}, {"tax1Title", "VAT"}, {"tax1Percent", 0.19},
                                {"tax2Percent", 0.07}, {"tax3Percent", 0}, {"isTax2Compound", false},
                                {"isTax3Compound", true}});
        // Attributes whose values the test cannot fix in advance: the generated uniqueID and the
        // computed amounts. The uniqueID is checked below for being non-empty.
        const QStringList calculated{"uniqueID", "subAmount", "tax1Amount", "tax2Amount", "tax3Amount", "amount"};
        // mismatches gives an empty string when the listings agree, and otherwise a readable
        // difference that becomes the failure message.
        QString wrong = mismatches(attributeLines(*item, calculated), attributeLines(item->entity(), line));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(!item->text(QStringLiteral("uniqueID")).isEmpty());

        // The catalogue entry has the typed texts and price of its own, no quantity, rates or tax titles, and
        // applies only the taxes switched on in the settings.
        QCOMPARE(catalogue().size(), 1);
        const Record *entry = catalogue().first();
        QVariantMap remembered = typed;
        remembered.insert(QVariantMap{{"isTax1Applied", true}, {"isTax2Applied", false}, {"isTax3Applied", false},
                                      {"subAmount", 0}});
        wrong = mismatches(attributeLines(*entry, {"uniqueID"}), attributeLines(entry->entity(), remembered));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(!entry->text(QStringLiteral("uniqueID")).isEmpty());
        // The catalogue entry is a record of its own with its own generated ID, not the line's.
        QVERIFY(entry->text(QStringLiteral("uniqueID")) != item->text(QStringLiteral("uniqueID")));

        // The new line becomes the items controller's only selection.
        QCOMPARE(f->session.itemsController.selectedObjects(), items);
        // 79.96 is 4 × 19.99, the form's quantity times its price.
        QCOMPARE(document->real(QStringLiteral("amount")), 79.96); // recomputed
        QCOMPARE(f->session.figures().invoiceCountForNumber, quint64(1));    // and so are the list figures
        // Right after addItem the only view step is closing the popover; the scroll has not run
        // yet.
        QCOMPARE(view.calls, QStringList{QStringLiteral("close")});
        // The list scrolls to the new line a tenth of a second later.
        f->scheduler.advance(0.05);
        QCOMPARE(view.calls, QStringList{QStringLiteral("close")});
        // The scheduler is at 0.05 s and the scroll is still pending. This second 0.05 s step
        // reaches 0.1 s, and the scroll runs.
        f->scheduler.advance(0.05);
        QCOMPARE(view.calls, (QStringList{QStringLiteral("close"), QStringLiteral("scroll")}));
    }

    // A document keeps the rates it was made with; a line added after the settings changed is taxed at them too,
    // so every line and the totals state one rate. A document without rates of its own takes the settings'.
    void addedItemTakesTheDocumentsRates_data()
    {
        QTest::addColumn<QVariant>("documentRate");
        QTest::addColumn<double>("lineRate");
        QTest::newRow("document made at 8 %") << QVariant(0.08) << 0.08;
        // The invalid QVariant leaves the document without a tax1Percent of its own, so the line
        // falls back to the settings' 0.19.
        QTest::newRow("document without a rate") << QVariant() << 0.19;
    }
    void addedItemTakesTheDocumentsRates()
    {
        QFETCH(QVariant, documentRate);
        QFETCH(double, lineRate);
        Record *document = f->addDocument();
        // Only rows with a valid rate give the document its own tax1Percent.
        if (documentRate.isValid())
            document->setValue(QStringLiteral("tax1Percent"), documentRate);
        f->defaults.setValue(QStringLiteral("tax1Title"), QStringLiteral("VAT"));
        f->defaults.setValue(QStringLiteral("tax1Rate"), 0.19);
        f->defaults.setValue(QStringLiteral("tax1Enabled"), true);
        ItemForm form;
        form.title = QStringLiteral("Desk");
        form.quantity = 1;
        form.price = 200.0f;
        form.tax1 = true;
        actions->addItem(form);

        const Record *item = document->relatedSet(QStringLiteral("items")).first();
        // The stored rate equals the rate rounded to float, so the expectation is rounded the same
        // way; double(0.08) alone would not compare equal.
        QCOMPARE(item->real(QStringLiteral("tax1Percent")), double(float(lineRate)));
        QCOMPARE(item->text(QStringLiteral("tax1Title")), QStringLiteral("VAT"));
        // 200 × 0.08 = 16 for the first row, 200 × 0.19 = 38 for the second.
        QCOMPARE(item->real(QStringLiteral("tax1Amount")), 200.0 * lineRate);
        // Document totals are only checked when the document carried its own rate.
        if (documentRate.isValid()) {
            QCOMPARE(document->real(QStringLiteral("tax1Amount")), item->real(QStringLiteral("tax1Amount")));
            // For the 8 % row, 200 × 1.08 = 216: the document's total includes the line's tax.
            QCOMPARE(document->real(QStringLiteral("amount")), 200.0 * (1 + lineRate));
        }
    }

    // Each row pairs an existing catalogue entry with a form, and `remembered` says whether
    // addItem adds a second entry. Title and price match case-sensitively, price in single
    // precision. Any equal non-empty SKU matches whatever the title and price. An empty SKU, or an
    // entry without a title, never counts as a match.
    void catalogueDuplicates_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<float>("price");
        QTest::addColumn<QString>("sku");
        QTest::addColumn<bool>("remembered");

        const QVariantMap chair{{QStringLiteral("title"), QStringLiteral("Chair")},
                                {QStringLiteral("baseAmount"), 10.5}};
        QTest::newRow("same title and price") << chair << "Chair" << 10.5f << "" << false;
        QTest::newRow("other price") << chair << "Chair" << 10.0f << "" << true;
        QTest::newRow("title differs in case") << chair << "chair" << 10.5f << "" << true;
        // The entry stores 19.99 as a double but the form holds 19.99f. They still match because
        // the stored price is compared after rounding to float.
        QTest::newRow("price compared in single precision")
            << QVariantMap{{QStringLiteral("title"), QStringLiteral("Lamp")}, {QStringLiteral("baseAmount"), 19.99}}
            << "Lamp" << 19.99f << "" << false;
        QTest::newRow("same SKU, other title and price")
            << QVariantMap{{QStringLiteral("title"), QStringLiteral("Desk")}, {QStringLiteral("sku"), QStringLiteral("D-1")}}
            << "Table" << 3.0f << "D-1" << false;
        QTest::newRow("empty SKU never matches")
            << QVariantMap{{QStringLiteral("title"), QStringLiteral("Desk")}, {QStringLiteral("sku"), QString(QLatin1String(""))}}
            << "Table" << 0.0f << "" << true;
        // Both titles are empty and both prices are 0, yet a new entry is still remembered,
        // because an entry without a title is never matched on title.
        QTest::newRow("entry without title never matches on title")
            << QVariantMap{{QStringLiteral("baseAmount"), 0.0}} << "" << 0.0f << "" << true;
    }

    void catalogueDuplicates()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, title);
        QFETCH(float, price);
        QFETCH(QString, sku);
        QFETCH(bool, remembered);
        Record *document = f->addDocument();
        f->insert(QStringLiteral("RecentItem"), entry);
        // Rearranged before addItem so the controller's arrangement includes the inserted entry.
        // The last check then shows addItem keeps the arranged list the same size as the store.
        f->session.recentItemsController.rearrange();

        ItemForm form;
        form.title = title;
        form.price = price;
        form.sku = sku;
        actions->addItem(form);

        QCOMPARE(document->relatedSet(QStringLiteral("items")).size(), 1); // the line is added either way
        QCOMPARE(catalogue().size(), remembered ? 2 : 1);
        QCOMPARE(f->session.recentItemsController.arrangedObjects().size(), catalogue().size());
    }

    // A line applies a tax whenever the form ticks it. Its catalogue entry applies the tax only
    // when it is also enabled in the settings, so only the first row gives true for both.
    void taxFlags_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("itemApplies");
        QTest::addColumn<bool>("entryApplies");
        QTest::newRow("enabled, ticked") << true << true << true << true;
        QTest::newRow("disabled, ticked") << false << true << true << false;
        QTest::newRow("enabled, not ticked") << true << false << false << false;
        QTest::newRow("disabled, not ticked") << false << false << false << false;
    }

    void taxFlags()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, ticked);
        QFETCH(bool, itemApplies);
        QFETCH(bool, entryApplies);
        Record *document = f->addDocument();
        // All three taxes are switched on or off together, so one row covers each tax.
        for (int n = 1; n <= 3; ++n)
            f->defaults.setValue(QStringLiteral("tax%1Enabled").arg(n), enabled);
        ItemForm form;
        form.title = QStringLiteral("Chair");
        form.tax1 = form.tax2 = form.tax3 = ticked;
        actions->addItem(form);
        const Record *item = document->relatedSet(QStringLiteral("items")).first();
        const Record *entry = catalogue().first();
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(item->flag(QStringLiteral("isTax%1Applied").arg(n)), itemApplies);
            QCOMPARE(entry->flag(QStringLiteral("isTax%1Applied").arg(n)), entryApplies);
        }
    }

    // addItemRecent copies the selected catalogue entry into the form and keeps the quantity
    // already typed. It returns false and leaves the form untouched when nothing is selected.
    void addItemRecentFillsTheFormAndKeepsTheQuantity()
    {
        f->addDocument();
        f->defaults.setValue(QStringLiteral("tax1Enabled"), true);
        f->defaults.setValue(QStringLiteral("tax2Enabled"), false);
        f->defaults.setValue(QStringLiteral("itemTabViewIndex"), 1);
        Record *entry = f->insert(QStringLiteral("RecentItem"),
                                  {{QStringLiteral("title"), QStringLiteral("Chair")},
                                   {QStringLiteral("sku"), QStringLiteral("C-7")},
                                   {QStringLiteral("baseAmount"), 10.5},
                                   {QStringLiteral("isTax1Applied"), true},
                                   {QStringLiteral("isTax2Applied"), true}});
        f->session.recentItemsController.rearrange();

        ItemForm form;
        form.quantity = 4;
        form.tax3 = true;
        // The title still being empty afterwards shows the refused call wrote nothing into the
        // form.
        QVERIFY(!actions->addItemRecent(form)); // nothing selected
        QCOMPARE(form.title, QString());

        f->session.recentItemsController.setSelectedObjects({entry});
        QVERIFY(actions->addItemRecent(form));
        QCOMPARE(form.title, QStringLiteral("Chair"));
        QCOMPARE(form.sku, QStringLiteral("C-7"));
        QCOMPARE(form.price, 10.5f);
        // The form's 4 survives even though the entry has no quantity.
        QCOMPARE(form.quantity, 4.0f);
        QVERIFY(form.tax1);
        QVERIFY(!form.tax2); // tax 2 is switched off in the settings
        // Tax 3 was ticked in the form but the entry does not apply it, so it is cleared: the
        // entry's flags replace the form's rather than merging with them.
        QVERIFY(!form.tax3);
        // The stored tab index moves from 1 to 0.
        QCOMPARE(f->defaults.integer(QStringLiteral("itemTabViewIndex")), 0);
        QCOMPARE(view.calls, QStringList{QStringLiteral("focusQuantity")});
        QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), 0); // nothing added until Add
    }

    // Status 0 asks for confirmation and deletes only on the default button. Any status above 0
    // shows the refusal alert, whatever the answer, and deletes nothing.
    void deleteItem_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("confirmed") << qint64(0) << int(DefaultButton) << true;
        QTest::newRow("cancelled") << qint64(0) << int(AlternateButton) << false;
        QTest::newRow("sent document refuses") << qint64(1) << int(DefaultButton) << false;
        QTest::newRow("paid document refuses") << qint64(3) << int(DefaultButton) << false;
    }

    void deleteItem()
    {
        QFETCH(qint64, status);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        Record *document = f->addDocument();
        Record *keep = f->insert(QStringLiteral("Item"), {{QStringLiteral("title"), QStringLiteral("Keep")}});
        Record *doomed = f->insert(QStringLiteral("Item"), {{QStringLiteral("title"), QStringLiteral("Doomed")}});
        document->addToSet(QStringLiteral("items"), keep);
        document->addToSet(QStringLiteral("items"), doomed);
        // Saved first so both lines exist in the store; the count after the final save shows
        // whether the deletion reached it.
        QVERIFY(f->context->save());
        document->setValue(QStringLiteral("status"), status);
        document->setValue(QStringLiteral("amount"), 999.0); // stale until recomputed
        f->session.itemsController.rearrange();
        f->session.itemsController.setSelectedObjects({doomed});
        // Queues the answer the next alert will get.
        f->alerts.answerNext(answer);

        actions->deleteItem();

        // Exactly one alert either way: the confirmation or the refusal.
        QCOMPARE(f->alerts.shown().size(), size_t(1));
        const Alert &alert = f->alerts.shown().front();
        if (status > 0) {
            QCOMPARE(alert.title, QStringLiteral("Error!"));
            QCOMPARE(alert.message, kSentRefusal);
        } else {
            QCOMPARE(alert.title, QStringLiteral("Delete Item"));
            QCOMPARE(alert.message, QStringLiteral("Deleting items is permanent and cannot be undone. Do you really "
                                                   "want to delete the selected item?"));
            QCOMPARE(alert.buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
        }
        QCOMPARE(titles(document->relatedSet(QStringLiteral("items"))),
                 deleted ? QStringList{QStringLiteral("Keep")} : (QStringList{"Keep", "Doomed"}));
        QCOMPARE(doomed->isDeleted(), deleted);
        // A successful delete recomputes the total from the remaining "Keep" line, which has no
        // amount, giving 0.0. Otherwise the stale 999 stays, showing nothing was recomputed.
        QCOMPARE(document->real(QStringLiteral("amount")), deleted ? 0.0 : 999.0);
        // A successful delete leaves one scheduled task; a refused or cancelled one leaves none.
        QCOMPARE(f->scheduler.pending().size(), size_t(deleted ? 1 : 0));
        QVERIFY(f->context->save());
        QCOMPARE(f->context->fetchAll(QStringLiteral("Item")).size(), deleted ? 1 : 2);
    }

    // The document is made with 1 passed to addDocument, and opening the sheet is refused with the
    // sent-document alert. After status is set to 0, the sheet opens on the selected item, and
    // editItem closes it and recomputes the total.
    void editSheet()
    {
        Record *document = f->addDocument(1);
        Record *item = f->insert(QStringLiteral("Item"), {});
        document->addToSet(QStringLiteral("items"), item);
        f->session.itemsController.rearrange();
        f->session.itemsController.setSelectedObjects({item});

        actions->openEditItemSheet();
        // On refusal the view only gets its edit button turned back on; no sheet begins.
        QCOMPARE(view.calls, QStringList{QStringLiteral("editButtonOn")});
        QCOMPARE(f->alertMessages(), QStringList{kSentRefusal});

        view.calls.clear();
        document->setValue(QStringLiteral("status"), 0);
        document->setValue(QStringLiteral("amount"), 999.0);
        actions->openEditItemSheet();
        QCOMPARE(view.editing, item);
        actions->editItem();
        // editItem ends the sheet and turns the button on, in that order, after the beginEdit from
        // opening.
        QCOMPARE(view.calls, (QStringList{"beginEdit", "endEdit", "editButtonOn"}));
        QCOMPARE(document->real(QStringLiteral("amount")), 0.0);
    }

    // 0 and 7 both keep insertion order. 1 sorts by misc5, oldest first: Mango (2 min), apple (1
    // min), Zebra (now). 2 compares titles by code point, so the upper-case "M" and "Z" sort
    // before the lower-case "a". 3 sorts by amount: 1.5, 2.5, 3.5.
    void sortOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // The items are added as Zebra, apple, Mango; see sortOrder() for their times and amounts.
        QTest::newRow("0: unsorted") << 0 << QStringList{"Zebra", "apple", "Mango"};
        QTest::newRow("7: unsorted") << 7 << QStringList{"Zebra", "apple", "Mango"};
        QTest::newRow("1: creation time") << 1 << QStringList{"Mango", "apple", "Zebra"};
        QTest::newRow("2: title, plain comparison") << 2 << QStringList{"Mango", "Zebra", "apple"};
        QTest::newRow("3: gross amount") << 3 << QStringList{"apple", "Mango", "Zebra"};
    }

    void sortOrder()
    {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        Record *document = f->addDocument();
        const struct
        {
            const char *title;
            int minutesAgo;
            double amount;
        } items[] = {{"Zebra", 0, 3.5}, {"apple", 1, 1.5}, {"Mango", 2, 2.5}};
        // Each item gets misc5 set to its age before now and is added to the document in table
        // order.
        for (const auto &item : items)
            document->addToSet(QStringLiteral("items"),
                               f->insert(QStringLiteral("Item"),
                                         {{QStringLiteral("title"), QString::fromLatin1(item.title)},
                                          {QStringLiteral("misc5"), f->clock.now().addSecs(-60 * item.minutesAgo)},
                                          {QStringLiteral("amount"), item.amount}}));
        f->defaults.setValue(QStringLiteral("itemSortOrder"), order);
        // applySortOrder reads itemSortOrder from the settings just set and rearranges the items
        // controller.
        actions->applySortOrder();
        QCOMPARE(titles(f->session.itemsController.arrangedObjects()), expected);
    }
};

QTEST_GUILESS_MAIN(ItemsTest)
#include "tst_items.moc"
