/*
 * Tests Session's list controllers. The invoice list sorts newest first, and its selection drives
 * currentInvoice, isCurrentInvoiceSent and the items list. The other lists are checked for their
 * sort orders, and saveContext is checked on its own. A new SessionFixture is made in init for
 * every test, so records never carry over.
 */
#include "sessionfixture.h"

#include <QtTest>

using namespace keft;

class SessionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::SessionFixture> fixture;

    // Inserts an Invoice with only a date and a status, which are the two attributes these tests
    // need.
    Record *document(const QDateTime &date, int status)
    {
        return fixture->insert(QStringLiteral("Invoice"), {{"date", date}, {"status", status}});
    }

private slots:
    void init() { fixture = std::make_unique<test::SessionFixture>(); }

    void currentDocumentFollowsTheSelection_data()
    {
        // Status 0 counts as not sent; statuses 1 to 4 all count as sent.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent");
        QTest::newRow("created") << 0 << false;
        QTest::newRow("sent") << 1 << true;
        QTest::newRow("overdue") << 2 << true;
        QTest::newRow("paid") << 3 << true;
        QTest::newRow("partly paid") << 4 << true;
    }
    void currentDocumentFollowsTheSelection()
    {
        QFETCH(int, status);
        QFETCH(bool, sent);
        Record *older = document(QDateTime(QDate(2025, 1, 1), QTime(8, 0)), status);
        Record *newer = document(QDateTime(QDate(2025, 2, 1), QTime(8, 0)), 0);
        Record *item = fixture->context->insert(QStringLiteral("Item"));
        older->addToSet(QStringLiteral("items"), item);
        // The test rearranges after inserting, before it reads the list or selects from it.
        fixture->session.invoicesController.rearrange();
        QCOMPARE(fixture->session.invoicesController.arrangedObjects(), (QList<Record *>{newer, older})); // date descending
        // Nothing is selected at first, so there is no current invoice and the items list is
        // empty.
        QCOMPARE(fixture->session.currentInvoice(), nullptr);
        QVERIFY(!fixture->session.isCurrentInvoiceSent());
        QVERIFY(fixture->session.itemsController.arrangedObjects().isEmpty());
        // Index 1 is the older invoice because the list shows the newest first.
        fixture->session.invoicesController.setSelectionIndex(1);
        QCOMPARE(fixture->session.currentInvoice(), older);
        QCOMPARE(fixture->session.isCurrentInvoiceSent(), sent);
        // The items list holds only the items of the selected invoice; the newer invoice has none.
        QCOMPARE(fixture->session.itemsController.arrangedObjects(), QList<Record *>{item});
        // A filter that hides the selected document leaves nothing selected.
        fixture->session.invoicesController.setFilterPredicate([older](const Record &r) { return &r != older; });
        QCOMPARE(fixture->session.currentInvoice(), nullptr);
        QVERIFY(fixture->session.itemsController.arrangedObjects().isEmpty());
    }

    void listSortOrders_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QVariantList>("inserted");
        QTest::addColumn<QVariantList>("listed");
        const QDateTime jan(QDate(2025, 1, 1), QTime(8, 0)), feb(QDate(2025, 2, 1), QTime(8, 0)),
            mar(QDate(2025, 3, 1), QTime(8, 0));
        QTest::newRow("documents: newest first") << "invoices" << "date" << QVariantList{feb, mar, jan}
                                                 << QVariantList{mar, feb, jan};
        QTest::newRow("recent clients: newest first") << "addresses" << "date" << QVariantList{feb, mar, jan}
                                                      << QVariantList{mar, feb, jan};
        QTest::newRow("recent items: by title") << "recentItems" << "title" << QVariantList{"Mango", "Zebra", "Apple"}
                                                << QVariantList{"Apple", "Mango", "Zebra"};
        QTest::newRow("recent shipping: by title") << "recentShipping" << "title"
                                                   << QVariantList{"Mango", "Zebra", "Apple"}
                                                   << QVariantList{"Apple", "Mango", "Zebra"};
        // Case-sensitive, as the preferences' design list sorts: the stored design index must name the same
        // design in both lists, in every language.
        QTest::newRow("designs: by title, plain comparison") << "designs" << "title"
                                                             << QVariantList{"Mango", "apple", "Zebra"}
                                                             << QVariantList{"Mango", "Zebra", "apple"};
    }

    void listSortOrders()
    {
        QFETCH(QString, list);
        QFETCH(QString, attribute);
        QFETCH(QVariantList, inserted);
        QFETCH(QVariantList, listed);
        Session &s = fixture->session;
        // Maps each list name in the data to its controller and the entity that list shows.
        const QMap<QString, std::pair<ListController *, QString>> lists{
            {"invoices", {&s.invoicesController, "Invoice"}},
            {"addresses", {&s.addressesController, "Address"}},
            {"recentItems", {&s.recentItemsController, "RecentItem"}},
            {"recentShipping", {&s.recentShippingArrayController, "RecentShipping"}},
            {"designs", {&s.designArrayController, "Design"}}};
        const auto [controller, entity] = lists.value(list);
        // Values are inserted out of order, so only the controller's sorting can produce the
        // expected order.
        for (const QVariant &value : std::as_const(inserted))
            fixture->insert(entity, {{attribute, value}});
        // The list is rearranged after inserting, then read back through the sort attribute.
        controller->rearrange();
        QVariantList shown;
        for (const Record *record : controller->arrangedObjects())
            shown << record->value(attribute);
        QCOMPARE(shown, listed);
    }

    void saveContextLeavesChangesUnsaved()
    {
        document(QDateTime::currentDateTime(), 0);
        // After saveContext the context still reports changes, which is what this test expects.
        fixture->session.saveContext();
        QVERIFY(fixture->context->hasChanges());
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
