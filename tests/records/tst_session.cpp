#include "sessionfixture.h"

#include <QtTest>

using namespace keft;

class SessionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::SessionFixture> fixture;

    Record *document(const QDateTime &date, int status)
    {
        return fixture->insert(QStringLiteral("Invoice"), {{"date", date}, {"status", status}});
    }

private slots:
    void init() { fixture = std::make_unique<test::SessionFixture>(); }

    void currentDocumentFollowsTheSelection_data()
    {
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
        fixture->session.invoicesController.rearrange();
        QCOMPARE(fixture->session.invoicesController.arrangedObjects(), (QList<Record *>{newer, older})); // date descending
        QCOMPARE(fixture->session.currentInvoice(), nullptr);
        QVERIFY(!fixture->session.isCurrentInvoiceSent());
        QVERIFY(fixture->session.itemsController.arrangedObjects().isEmpty());
        fixture->session.invoicesController.setSelectionIndex(1);
        QCOMPARE(fixture->session.currentInvoice(), older);
        QCOMPARE(fixture->session.isCurrentInvoiceSent(), sent);
        QCOMPARE(fixture->session.itemsController.arrangedObjects(), QList<Record *>{item});
        // A filter that hides the selected document leaves nothing selected.
        fixture->session.invoicesController.setFilterPredicate([older](const Record &r) { return &r != older; });
        QCOMPARE(fixture->session.currentInvoice(), nullptr);
        QVERIFY(fixture->session.itemsController.arrangedObjects().isEmpty());
    }

    void saveContextLeavesChangesUnsaved()
    {
        document(QDateTime::currentDateTime(), 0);
        fixture->session.saveContext();
        QVERIFY(fixture->context->hasChanges());
    }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
