/*
 * Tests calculateDatabase, the pass that walks the documents in the main list, moves each invoice
 * between sent and overdue by its due date, stamps and copies paid values, and writes six figures
 * to the session. Each test builds its own DocumentFixture, inserts documents, relists them and
 * runs one or more passes. Results are read from the record fields and from session.figures(). The
 * figures are turned into strings so the sums compare to the last bit. The later tests cover an
 * empty list, large sums, a paid date kept across passes, filtered-out documents and a pass that
 * must write nothing.
 */
#include "tst_calc_fixture.h"

#include "records/calc/listcounts.h"

#include <QTest>

using namespace keft;
using keft::test::exact;

namespace {

using Values = QVariantMap;
// Seconds in an hour, for due dates and paid dates relative to now.
constexpr qint64 hour = 3600;

// The six figures in a fixed order: invoices sent, quotes, invoices for the number, total, paid, due. The sums
// are compared to the last bit: they are the double-precision sums of the listed amounts.
QStringList figures(const Session &session)
{
    // Reads the figures as last written by calculateDatabase.
    const ListFigures &s = session.figures();
    return {QString::number(s.invoiceCount), QString::number(s.quoteCount), QString::number(s.invoiceCountForNumber),
            exact(s.totalAmount), exact(s.paidAmount), exact(s.dueAmount)};
}

// Builds the expected list in the same format, so a mismatch shows which figure differs.
QStringList figures(quint64 invoices, quint64 quotes, quint64 forNumber, double total, double paid, double due)
{
    return {QString::number(invoices), QString::number(quotes), QString::number(forNumber), exact(total),
            exact(paid), exact(due)};
}

} // namespace

class TestCounts : public QObject
{
    Q_OBJECT

private slots:
    // Row names give the codes: kind 1 is an invoice, any other kind a quote; status 0 created, 1
    // sent, 2 overdue, 3 paid, 4 partly paid. Each row lists only the fields it checks.
    void statusAndSums_data()
    {
        // "dueIn" is seconds from now (absent: no due date); "paidHoursAgo" stamps an earlier paid date.
        QTest::addColumn<Values>("document");
        QTest::addColumn<Values>("expected"); // "paidNow": the paid date is the pass's now
        QTest::addColumn<QStringList>("expectedFigures");

        QTest::newRow("quote: counted, never touched")
            << Values{{"kind", 0}, {"status", 2}, {"dueIn", -hour}, {"amount", 50}, {"dueAmount", 5}}
            << Values{{"status", 2}, {"dueAmount", 5}, {"isPaid", false}} << figures(0, 1, 0, 0, 0, 0);
        QTest::newRow("any kind but 1 is a quote")
            << Values{{"kind", 7}, {"status", 3}, {"amount", 50}} << Values{{"status", 3}, {"isPaid", false}}
            << figures(0, 1, 0, 0, 0, 0);
        // A created invoice only counts toward the number; its due amount is reset to 0 and no sum
        // grows.
        QTest::newRow("created invoice counts for the number only")
            << Values{{"kind", 1}, {"status", 0}, {"dueIn", -hour}, {"amount", 100}}
            << Values{{"status", 0}, {"dueAmount", 0}} << figures(0, 0, 1, 0, 0, 0);
        // One second past due, a sent invoice turns overdue: due becomes the full 100 and paid 0,
        // adding 100 to total and to due.
        QTest::newRow("sent past its due date becomes overdue")
            << Values{{"kind", 1}, {"status", 1}, {"dueIn", -1}, {"amount", 100}}
            << Values{{"status", 2}, {"dueAmount", 100}, {"paidAmount", 0}} << figures(1, 0, 1, 100, 0, 100);
        // Overdue means nothing is paid: a payment typed earlier (partly paid, then set back) no longer counts.
        QTest::newRow("sent with a paid amount, past its due date: all of it due")
            << Values{{"kind", 1}, {"status", 1}, {"dueIn", -1}, {"amount", 100}, {"paidAmount", 30}}
            << Values{{"status", 2}, {"dueAmount", 100}, {"paidAmount", 0}} << figures(1, 0, 1, 100, 0, 100);
        QTest::newRow("overdue with a paid amount: all of it due")
            << Values{{"kind", 1}, {"status", 2}, {"dueIn", -hour}, {"amount", 100}, {"paidAmount", 30},
                      {"dueAmount", 70}}
            << Values{{"status", 2}, {"dueAmount", 100}, {"paidAmount", 0}} << figures(1, 0, 1, 100, 0, 100);
        // Only overdue clears a payment: a sent invoice keeps what was typed, and it counts as paid.
        QTest::newRow("sent with a paid amount, not yet due: the payment stays")
            << Values{{"kind", 1}, {"status", 1}, {"dueIn", hour}, {"amount", 100}, {"paidAmount", 30}}
            << Values{{"status", 1}, {"dueAmount", 0}, {"paidAmount", 30}} << figures(1, 0, 1, 100, 30, 0);
        // At exactly the due instant it is not yet overdue: the due time must lie before now.
        QTest::newRow("sent at its due instant stays sent")
            << Values{{"kind", 1}, {"status", 1}, {"dueIn", 0}, {"amount", 100}}
            << Values{{"status", 1}, {"dueAmount", 0}} << figures(1, 0, 1, 100, 0, 0);
        QTest::newRow("overdue with its due date moved ahead is sent again")
            << Values{{"kind", 1}, {"status", 2}, {"dueIn", 24 * hour}, {"amount", 100}, {"dueAmount", 100},
                      {"paidAmount", 0}}
            << Values{{"status", 1}, {"dueAmount", 0}, {"paidAmount", 0}} << figures(1, 0, 1, 100, 0, 0);
        QTest::newRow("sent without a due date is not overdue")
            << Values{{"kind", 1}, {"status", 1}, {"amount", 100}} << Values{{"status", 1}, {"dueAmount", 0}}
            << figures(1, 0, 1, 100, 0, 0);
        QTest::newRow("overdue without a due date is sent again")
            << Values{{"kind", 1}, {"status", 2}, {"amount", 100}, {"dueAmount", 100}}
            << Values{{"status", 1}, {"dueAmount", 0}} << figures(1, 0, 1, 100, 0, 0);
        // With isPaid false there is no paid date yet, so the pass stamps now and copies the
        // amount 80 into paidAmount.
        QTest::newRow("paid, first seen: paid date stamped, amount copied")
            << Values{{"kind", 1}, {"status", 3}, {"amount", 80}, {"dueAmount", 80}}
            << Values{{"paidAmount", 80}, {"dueAmount", 0}, {"isPaid", true}, {"paidNow", true}}
            << figures(1, 0, 1, 80, 80, 0);
        QTest::newRow("paid, stamped before: date kept, changed amount copied")
            << Values{{"kind", 1}, {"status", 3}, {"amount", 90}, {"paidAmount", 80}, {"isPaid", true},
                      {"paidHoursAgo", 48}}
            << Values{{"paidAmount", 90}, {"dueAmount", 0}, {"paidNow", false}} << figures(1, 0, 1, 90, 90, 0);
        // Due is amount minus paid: 100 - 30 = 70, and both 30 and 70 enter the sums.
        QTest::newRow("partly paid 100 with 30")
            << Values{{"kind", 1}, {"status", 4}, {"amount", 100}, {"paidAmount", 30}}
            << Values{{"paidAmount", 30}, {"dueAmount", 70}, {"isPaid", true}, {"paidNow", true}}
            << figures(1, 0, 1, 100, 30, 70);
        // A difference in single precision would give 179900.20.
        QTest::newRow("partly paid, large amount keeps its cents")
            << Values{{"kind", 1}, {"status", 4}, {"amount", 180000.21}, {"paidAmount", 100}}
            << Values{{"dueAmount", 179900.21}} << figures(1, 0, 1, 180000.21, 100, 179900.21);
    }

    // Stages one document, runs one pass, then checks each expected field, the paid date and the
    // six figures.
    void statusAndSums()
    {
        QFETCH(Values, document);
        QFETCH(Values, expected);
        QFETCH(QStringList, expectedFigures);

        test::DocumentFixture f;
        const QDateTime now = f.clock.now();
        // Without paidHoursAgo the factor is 0, so the preset paid date equals now; with 48 it
        // lies 172,800 seconds earlier.
        const QDateTime earlier = now.addSecs(-document.value("paidHoursAgo").toLongLong() * hour);
        // Every document starts with a paid date, so a row can tell a kept date from a fresh
        // stamp.
        Record *d = f.document({{"paid", earlier}});
        // dueIn is taken out of the map and turned into a due date; like paidHoursAgo it must not
        // reach assign(), which would write it as a field.
        if (document.contains("dueIn"))
            d->setValue(QStringLiteral("due"), now.addSecs(document.take("dueIn").toLongLong()));
        document.remove("paidHoursAgo");
        test::DocumentFixture::assign(*d, document);
        // The pass counts only documents in the main list, so the new one is listed first.
        f.relist();

        calculateDatabase(f.session);

        // paidNow is taken out so the loop below compares only record fields.
        const bool paidNow = expected.take("paidNow").toBool();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(it.key() + u'=' + exact(d->real(it.key())), it.key() + u'=' + exact(it.value().toDouble()));
        QCOMPARE(d->date(QStringLiteral("paid")), paidNow ? now : earlier);
        QCOMPARE(figures(f.session), expectedFigures);
    }

    void emptyListZeroesTheFigures()
    {
        test::DocumentFixture f;
        // Figures start nonzero to show a pass over an empty list overwrites them with zeros
        // rather than leaving them.
        f.session.setFigures({3, 3, 3, 9, 9, 9});
        calculateDatabase(f.session);
        QCOMPARE(figures(f.session), figures(0, 0, 0, 0, 0, 0));
    }

    // Single-precision sums would give 131072.03125: from 131,072 on a float is coarser than a cent.
    void sumsKeepTheCents()
    {
        test::DocumentFixture f;
        for (double amount : {131072.01, 0.01})
            f.document({{"kind", 1}, {"status", 3}, {"amount", amount}});
        f.relist();
        calculateDatabase(f.session);
        // Expected sums use the same double additions the pass makes over the two paid invoices.
        QCOMPARE(figures(f.session), figures(2, 0, 2, 131072.01 + 0.01, 131072.01 + 0.01, 0));
    }

    // Set back below paid and paid again, an invoice keeps its first paid date.
    void paidDateStampedOnce()
    {
        test::DocumentFixture f;
        // Due tomorrow, so setting it back to sent does not make it overdue within the two
        // one-hour steps.
        Record *d = f.document({{"kind", 1}, {"status", 3}, {"amount", 10}, {"due", f.clock.now().addDays(1)}});
        f.relist();
        const QDateTime first = f.clock.now();
        calculateDatabase(f.session);
        for (qint64 status : {1, 3}) {
            // The clock moves before each pass, so any new stamp would differ from the first.
            f.clock.advance(3600 * 1000);
            d->setValue(QStringLiteral("status"), status);
            calculateDatabase(f.session);
        }
        QCOMPARE(d->date(QStringLiteral("paid")), first);
        QVERIFY(d->flag(QStringLiteral("isPaid")));
    }

    // Only the listed documents count: a hidden overdue invoice is neither counted nor moved.
    void onlyListedDocumentsCount()
    {
        test::DocumentFixture f;
        // Sent and due yesterday, this invoice would turn overdue if it were listed.
        Record *hidden = f.document({{"kind", 1}, {"status", 1}, {"amount", 40}, {"due", f.clock.now().addDays(-1)}});
        f.document({{"kind", 1}, {"status", 1}, {"amount", 60}, {"due", f.clock.now().addDays(1)}});
        // The filter keeps every document but the hidden one.
        f.session.invoicesController.setFilterPredicate([hidden](const Record &r) { return &r != hidden; });
        calculateDatabase(f.session);
        // Only the 60 invoice counts: one sent, one toward the number, total 60, nothing paid or
        // due.
        QCOMPARE(figures(f.session), figures(1, 0, 1, 60, 0, 0));
        QCOMPARE(hidden->integer(QStringLiteral("status")), 1);
    }

    // A pass over an unchanged list writes nothing, so it leaves no unsaved change and no undo step.
    void steadyListIsLeftAlone()
    {
        test::DocumentFixture f;
        // One document per status, each due at now, so the first pass has settled values to reach.
        for (qint64 status : {0, 1, 2, 3, 4})
            f.document({{"kind", 1}, {"status", status}, {"amount", 25}, {"paidAmount", 5}, {"due", f.clock.now()}});
        f.relist();
        // The first pass may change fields; saving and clearing undo give the second pass a clean
        // start.
        calculateDatabase(f.session);
        QVERIFY(f.context->save());
        f.context->clearUndo();
        calculateDatabase(f.session);
        QVERIFY(!f.context->hasChanges());
        QVERIFY(!f.context->canUndo());
    }
};

QTEST_GUILESS_MAIN(TestCounts)
#include "tst_counts.moc"
