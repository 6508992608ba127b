/*
 * Checks which documents each numeric filter tag keeps from a fixed store, that the session's
 * figures describe the filtered list, and which button image a tag selects. Each test builds a
 * fresh DocumentFixture from kDocuments and sets the tag on the session. It then calls
 * setFilterPredicate, which is the step that applies the tag. A date filter takes the fixture
 * clock's now at that call, and relisting later does not renew it. Labels are compared sorted, so
 * the order of the arranged list never matters.
 */
#include "tst_calc_fixture.h"

#include "records/filter/listfilter.h"

#include <QTest>

using namespace keft;

namespace {

// The store every filter row runs over: label, kind, status, date in hours from now (absent: no date), amount.
struct Listed
{
    // Stored as the record's uniqueID and read back by listed(), so it is what every expected list
    // names.
    const char *label;
    // Raw stored numbers: kind 0 is a quote and 1 an invoice, and status 0 to 4 follow
    // DocumentStatus; kind 7 is a number outside the made values.
    qint64 kind, status;
    // Positive values lie in the past and negative ones in the future, so -24 is tomorrow; nullopt
    // leaves the date field unset.
    std::optional<double> hoursAgo;
    double amount;
};

// The dates straddle the date filters' bounds: 12h sits exactly on the 12-hour bound and 13h just
// past it, 4d lies past 3.5 days, 20d past 15.5 days and 200d past 182.5 days.
const Listed kDocuments[] = {
    {"sent 1h", 1, 1, 1, 10},           {"overdue 13h", 1, 2, 13, 20},
    {"paid 11h", 1, 3, 11, 30},         {"partly paid quote tomorrow", 0, 4, -24, 40},
    {"quote 4d", 0, 0, 4 * 24, 50},     {"partly paid 20d", 1, 4, 20 * 24, 60},
    {"created 100d", 1, 0, 100 * 24, 70}, {"odd kind, undated", 7, 1, std::nullopt, 80},
    {"sent 12h exactly", 1, 1, 12, 90}, {"sent 200d", 1, 1, 200 * 24, 100},
    {"created now", 1, 0, 0, 110},
};

} // namespace

class TestListFilter : public QObject
{
    Q_OBJECT

private:
    // Every document gets the same due date, 30 days after the fixture's now. relist runs once all
    // records exist, so the session lists them before any filter is applied.
    std::unique_ptr<test::DocumentFixture> fill()
    {
        auto f = std::make_unique<test::DocumentFixture>();
        const QDateTime now = f->clock.now();
        for (const Listed &d : kDocuments) {
            Record *r = f->document({{"uniqueID", QString::fromLatin1(d.label)}, {"kind", d.kind},
                                     {"status", d.status}, {"amount", d.amount}, {"due", now.addDays(30)}});
            // Hours become whole seconds; 12 hours gives now minus 43200 s, exactly on the 12-hour
            // bound.
            if (d.hoursAgo)
                r->setValue(QStringLiteral("date"), now.addSecs(-qint64(*d.hoursAgo * 3600)));
        }
        f->relist();
        return f;
    }

    // Collects the uniqueID of each arranged record and sorts them, so the comparison ignores list
    // order.
    static QStringList listed(const Session &session)
    {
        QStringList labels;
        for (const Record *r : session.invoicesController.arrangedObjects())
            labels.append(r->text(QStringLiteral("uniqueID")));
        labels.sort();
        return labels;
    }

private slots:
    void filters_data()
    {
        QTest::addColumn<quint64>("tag");
        QTest::addColumn<QStringList>("expected");

        QStringList all;
        for (const Listed &d : kDocuments)
            all.append(QString::fromLatin1(d.label));
        all.sort();
        const QStringList sent{"sent 12h exactly", "sent 1h", "sent 200d"};

        QTest::newRow("0 all") << quint64(0) << all;
        QTest::newRow("1 sent invoices") << quint64(1) << sent;
        // Overdue counts only among invoices, but PartlyPaid counts for either kind, so the status
        // 4 quote appears here.
        QTest::newRow("2 overdue invoices and every partly paid document")
            << quint64(2) << QStringList{"overdue 13h", "partly paid 20d", "partly paid quote tomorrow"};
        QTest::newRow("3 paid invoices") << quint64(3) << QStringList{"paid 11h"};
        // Only kind 0 counts, so the kind 7 row is left out.
        QTest::newRow("4 quotes, kind 0 only") << quint64(4) << QStringList{"partly paid quote tomorrow", "quote 4d"};
        // 'sent 12h exactly' lies on the far bound and 'created now' on the near one, and both are
        // kept. The quote dated tomorrow and the undated row are not.
        QTest::newRow("5 last 12 hours, both ends included")
            << quint64(5) << QStringList{"created now", "paid 11h", "sent 12h exactly", "sent 1h"};
        QTest::newRow("6 last 3.5 days")
            << quint64(6) << QStringList{"created now", "overdue 13h", "paid 11h", "sent 12h exactly", "sent 1h"};
        QTest::newRow("7 last 15.5 days")
            << quint64(7)
            << QStringList{"created now", "overdue 13h", "paid 11h", "quote 4d", "sent 12h exactly", "sent 1h"};
        QTest::newRow("8 last 182.5 days")
            << quint64(8)
            << QStringList{"created 100d", "created now", "overdue 13h", "paid 11h", "partly paid 20d", "quote 4d",
                           "sent 12h exactly", "sent 1h"};
        // Tags past 8 fall back to the sent-invoices filter.
        QTest::newRow("42 acts as 1") << quint64(42) << sent;
        QTest::newRow("99 acts as 1 here") << quint64(99) << sent;
    }

    void filters()
    {
        QFETCH(quint64, tag);
        QFETCH(QStringList, expected);
        auto f = fill();
        f->session.setFilterTag(tag);
        setFilterPredicate(f->session);
        QCOMPARE(listed(f->session), expected);
    }

    // The figures describe the filtered list.
    void figuresFollowTheFilter()
    {
        // Tag 3 leaves only 'paid 11h', whose amount is 30. With tag 0 there are 8 rows of kind 1
        // and 3 quotes: the two kind 0 rows plus the kind 7 row.
        auto f = fill();
        f->session.setFilterTag(3);
        setFilterPredicate(f->session);
        QCOMPARE(f->session.figures().invoiceCountForNumber, 1u);
        QCOMPARE(f->session.figures().quoteCount, 0u);
        QCOMPARE(f->session.figures().totalAmount, 30.0);
        f->session.setFilterTag(0);
        setFilterPredicate(f->session);
        QCOMPARE(f->session.figures().invoiceCountForNumber, 8u);
        QCOMPARE(f->session.figures().quoteCount, 3u);
    }

    // A date filter keeps the "now" it was applied with until it is applied again.
    void dateFilterTakesNowOnce()
    {
        auto f = fill();
        f->session.setFilterTag(5);
        setFilterPredicate(f->session);
        // Two hours later 'paid 11h' is 13 hours old. relist alone keeps the old now and still
        // lists it; applying the predicate again drops it.
        f->clock.advance(2 * 3600 * 1000);
        f->relist();
        QVERIFY(listed(f->session).contains("paid 11h"));
        setFilterPredicate(f->session);
        QVERIFY(!listed(f->session).contains("paid 11h"));
    }

    void buttonImage()
    {
        // Tag 0 gives the plain image; any other tag, even one out of range, gives the glowing
        // one.
        QCOMPARE(selectFilter(0), QStringLiteral("torchTemplate"));
        QCOMPARE(selectFilter(1), QStringLiteral("torchGlow"));
        QCOMPARE(selectFilter(99), QStringLiteral("torchGlow"));
    }
};

QTEST_GUILESS_MAIN(TestListFilter)
#include "tst_filter.moc"
