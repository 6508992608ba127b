/*
 * Tests the numbering helpers: how numberFromPattern fills in date and count tokens, how the
 * counter setting is read, how invoice, converted-invoice, quote and client numbers combine
 * counter, figures and pattern, and how a due-date choice becomes a date. Tests that use the
 * fixture set the settings and the session figures directly instead of listing documents, so each
 * number follows from these inputs alone.
 */
#include "tst_calc_fixture.h"

#include "records/lifecycle/newdocument.h"
#include "records/lifecycle/numbering.h"

#include <QTest>

using namespace keft;

class TestNumbering : public QObject
{
    Q_OBJECT

private slots:
    // Day, month and year differ in every date, so a token replaced by the wrong part shows.
    void pattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("expected");
        // Day and month are written without zero padding, so both two-digit and one-digit dates
        // are checked.
        const QDate late(2024, 11, 27);  // two digits for day and month
        const QDate early(2026, 2, 5);   // one digit for day and month
        QTest::newRow("year and count") << "RE-%YEAR%-%COUNT%" << qint64(1006) << late << "RE-2024-1006";
        QTest::newRow("day, month and year") << "%DAY%.%MONTH%.%YEAR%/%COUNT%" << qint64(1) << late << "27.11.2024/1";
        QTest::newRow("day and month unpadded") << "%DAY%.%MONTH%.%YEAR%/%COUNT%" << qint64(1) << early << "5.2.2026/1";
        QTest::newRow("last day of the year") << "%MONTH%/%DAY%/%YEAR%" << qint64(3) << QDate(2025, 12, 31)
                                              << "12/31/2025";
        // Without %COUNT% the count has no effect.
        QTest::newRow("no count: same number all day") << "%YEAR%%MONTH%%DAY%" << qint64(12) << late << "20241127";
        QTest::newRow("token twice") << "%COUNT%-%COUNT% %DAY%%DAY%" << qint64(7) << early << "7-7 55";
        // The sign of a negative count is kept.
        QTest::newRow("negative count") << "N%COUNT%" << qint64(-2) << late << "N-2";
        // Only complete, upper-case tokens are replaced; a token missing its closing percent sign
        // stays as text.
        QTest::newRow("tokens are case-sensitive") << "%count% %Year% %COUNT" << qint64(4) << late
                                                   << "%count% %Year% %COUNT";
        // No thousands separators are inserted.
        QTest::newRow("no grouping") << "%COUNT%" << qint64(1234567) << late << "1234567";
    }

    void pattern()
    {
        QFETCH(QString, pattern);
        QFETCH(qint64, count);
        QFETCH(QDate, today);
        QFETCH(QString, expected);
        QCOMPARE(numberFromPattern(pattern, count, today), expected);
    }

    // The counter is the leading integer of whatever the setting holds.
    void counters_data()
    {
        QTest::addColumn<QVariant>("counter");
        QTest::addColumn<QString>("expected");
        // Each number is the counter + 3 invoices + 1. Leading blanks are skipped and trailing
        // letters ignored, so " 12abc" reads as 12 and gives 16. "-3" gives 1, and a missing or
        // non-numeric value reads as 0 and gives 4.
        QTest::newRow("text with trailing letters") << QVariant(" 12abc") << "16";
        QTest::newRow("negative") << QVariant("-3") << "1";
        QTest::newRow("missing") << QVariant() << "4";
        QTest::newRow("not numeric") << QVariant("abc") << "4";
        QTest::newRow("a number") << QVariant(20) << "24";
    }

    void counters()
    {
        QFETCH(QVariant, counter);
        QFETCH(QString, expected);
        test::DocumentFixture f;
        f.settings({{"invPattern", "%COUNT%"}, {"invCount", counter}});
        f.session.setFigures({.invoiceCountForNumber = 3});
        QCOMPARE(invoiceNumberString(f.session), std::optional<QString>(expected));
    }

    // Invoices, quotes and converted quotes count from their own figures; clients from the recent clients.
    void numberStrings()
    {
        test::DocumentFixture f;
        f.settings({{"invPattern", "I%COUNT%"}, {"quotPattern", "Q%COUNT%"}, {"clientPattern", "K-%COUNT%"},
                    {"invCount", 100}, {"quotCount", 200}, {"clientCount", 10}});
        // The figures are set directly: quotes use quoteCount and invoices use
        // invoiceCountForNumber.
        f.session.setFigures({.quoteCount = 3, .invoiceCountForNumber = 5});
        for (int i = 0; i < 2; ++i)
            f.context->insert(QStringLiteral("Address"));
        f.session.addressesController.rearrange();
        // 100 + 5 + 1 = 106 for a new invoice. A converted quote is already among the five
        // counted, so it gets 100 + 5 = 105.
        QCOMPARE(invoiceNumberString(f.session), std::optional<QString>("I106"));
        QCOMPARE(convertedInvoiceNumberString(f.session), std::optional<QString>("I105"));
        // 200 + 3 quotes + 1 = 204.
        QCOMPARE(quoteNumberString(f.session), std::optional<QString>("Q204"));
        // Clients count the listed addresses: 10 + 2 + 1 = 13.
        QCOMPARE(clientNumberString(f.session), std::optional<QString>("K-13"));
    }

    void missingPatternGivesNothing()
    {
        test::DocumentFixture f;
        f.settings({{"invCount", 5}});
        // Without a pattern there is no number, even with a counter set.
        QCOMPARE(invoiceNumberString(f.session), std::nullopt);
        QCOMPARE(clientNumberString(f.session), std::nullopt);
        f.settings({{"quotPattern", ""}});
        // An empty pattern is present, so it gives an empty string rather than no number.
        QCOMPARE(quoteNumberString(f.session), std::optional<QString>(""));
    }

    // Today is the local calendar day: 23:30 UTC on 30 April is already 1 May in Berlin.
    void todayIsTheLocalDay()
    {
        test::DocumentFixture f;
        f.clock.set(QDateTime(QDate(2025, 4, 30), QTime(23, 30), Qt::UTC));
        f.settings({{"invPattern", "%DAY%.%MONTH%.%YEAR%"}});
        // The day and month come out unpadded as 1.5.
        QCOMPARE(invoiceNumberString(f.session), std::optional<QString>("1.5.2025"));
    }

    void dueDateTerm_data()
    {
        QTest::addColumn<qint64>("choice");
        QTest::addColumn<int>("days");
        // Choices 1 to 3 select terms of 14, 21 and 28 days. Every other value, including 0, 4 and
        // negatives, falls back to 7 days.
        QTest::newRow("1") << qint64(1) << 14;
        QTest::newRow("2") << qint64(2) << 21;
        QTest::newRow("3") << qint64(3) << 28;
        QTest::newRow("0") << qint64(0) << 7;
        QTest::newRow("4") << qint64(4) << 7;
        QTest::newRow("negative") << qint64(-1) << 7;
    }

    void dueDateTerm()
    {
        QFETCH(qint64, choice);
        QFETCH(int, days);
        const QDateTime now = test::berlin(2025, 3, 3, 9, 15);
        // The term is added to the given moment, so the time of day is expected to stay as it is.
        const QDateTime due = futureDateFromTodayWithDays(choice, now);
        QCOMPARE(due.date(), now.date().addDays(days));
        QCOMPARE(due.time(), now.time());
    }

    // Across the change to summer time the time of day stays, the term is in calendar days.
    void dueDateKeepsTheTimeOfDay()
    {
        const QDateTime now = test::berlin(2025, 3, 25, 9, 15);
        const QDateTime due = futureDateFromTodayWithDays(0, now);
        QCOMPARE(due.toLocalTime().time(), QTime(9, 15));
        // The week from 25 March includes the switch to summer time, so only 604800 − 3600 =
        // 601200 seconds pass.
        QCOMPARE(now.secsTo(due), qint64(7 * 24 * 3600 - 3600));
    }
};

QTEST_GUILESS_MAIN(TestNumbering)
#include "tst_numbering.moc"
