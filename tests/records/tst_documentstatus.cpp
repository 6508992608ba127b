#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"

#include <QTest>

using namespace keft;

// What each reader makes of a stored status or kind. The rows outside the made values stand for imported
// documents: a number the status control does not offer is still sent, and is neither due nor paid.
class TestDocumentStatus : public QObject
{
    Q_OBJECT

private slots:
    void statusPredicates_data()
    {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("created");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<bool>("followsDueDate");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("paid");
        //                                 status known  created sent   dueDate due    paid
        QTest::newRow("imported -1") << qint64(-1) << false << false << false << false << false << false;
        QTest::newRow("created") << qint64(0) << true << true << false << false << false << false;
        QTest::newRow("sent") << qint64(1) << true << false << true << true << false << false;
        QTest::newRow("overdue") << qint64(2) << true << false << true << true << true << false;
        QTest::newRow("paid") << qint64(3) << true << false << true << false << false << true;
        QTest::newRow("partly paid") << qint64(4) << true << false << true << false << true << true;
        QTest::newRow("imported 5") << qint64(5) << false << false << true << false << false << false;
        QTest::newRow("imported beyond 32 bits") << (qint64(1) << 32) << false << false << true << false << false
                                                 << false;
    }

    void statusPredicates()
    {
        QFETCH(qint64, status);
        const auto s = DocumentStatus(status);
        QTEST(isKnownStatus(s), "known");
        QTEST(isCreated(s), "created");
        QTEST(isSent(s), "sent");
        QTEST(followsDueDate(s), "followsDueDate");
        QTEST(countsAsDue(s), "due");
        QTEST(countsAsPaid(s), "paid");
    }

    // The stored numbers are the file format: documents written before must read back with the same meaning.
    void statusNumbersAsStored()
    {
        QCOMPARE(qint64(DocumentStatus::Created), 0);
        QCOMPARE(qint64(DocumentStatus::Sent), 1);
        QCOMPARE(qint64(DocumentStatus::Overdue), 2);
        QCOMPARE(qint64(DocumentStatus::Paid), 3);
        QCOMPARE(qint64(DocumentStatus::PartlyPaid), 4);
        QCOMPARE(qint64(DocumentKind::Quote), 0);
        QCOMPARE(qint64(DocumentKind::Invoice), 1);
    }

    void kindPredicates_data()
    {
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<bool>("invoice");
        QTest::addColumn<bool>("quote");
        QTest::newRow("quote") << qint64(0) << false << true;
        QTest::newRow("invoice") << qint64(1) << true << false;
        // Counted with the quotes, listed by neither filter, never treated as an invoice.
        QTest::newRow("imported 2") << qint64(2) << false << false;
        QTest::newRow("imported -1") << qint64(-1) << false << false;
    }

    void kindPredicates()
    {
        QFETCH(qint64, kind);
        QTEST(isInvoice(DocumentKind(kind)), "invoice");
        QTEST(isQuote(DocumentKind(kind)), "quote");
    }
};

QTEST_GUILESS_MAIN(TestDocumentStatus)
#include "tst_documentstatus.moc"
