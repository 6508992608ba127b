/*
 * Table tests for dateFromString, which finds a date in free text under a given locale and zone,
 * and for dayStart and dayEnd, which bound the local day around a moment. A date without a time
 * comes back at noon in the zone passed in, Berlin here, and a date with an offset keeps that
 * offset. When the text holds several dates, the last valid one wins. A link, mail address, phone
 * number or postal address after the date makes the result invalid, while one before the date does
 * not.
 */
#include "records/helpers/dayrange.h"
#include "records/helpers/datefromstring.h"

#include <QTest>
#include <QTimeZone>

namespace {

// The zone passed with every row; dates that carry no offset of their own are placed in it.
const QTimeZone berlin("Europe/Berlin");

// The expected value for a date with no time: noon in Berlin on that day.
QDateTime noon(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(12, 0), berlin);
}

// Builds a moment in any zone; msec defaults to 0, so most rows expect whole seconds.
QDateTime at(const QTimeZone &zone, int year, int month, int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), zone);
}

} // namespace

class TestDateHelpers : public QObject {
    Q_OBJECT

private slots:
    void dateFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDateTime>("expected"); // invalid: none

        // A default QDateTime is invalid and marks the rows where no date may be found.
        const QDateTime none;
        const QTimeZone utc = QTimeZone::utc();
        QTest::newRow("empty") << "" << "en_US" << none;
        QTest::newRow("no date") << "Invoice RE-2024-07, 3 items" << "en_US" << none;
        QTest::newRow("ISO date") << "2024-03-05" << "en_US" << noon(2024, 3, 5);
        QTest::newRow("ISO UTC") << "2024-03-05T14:30:00Z" << "de_DE" << at(utc, 2024, 3, 5, 14, 30, 0);
        // The expected value has no milliseconds, so the .250 fraction must be dropped while the
        // +02:00 offset is kept as a fixed 7200 s zone.
        QTest::newRow("ISO offset, fraction")
            << "2024-03-05T14:30:00.250+02:00" << "en_US" << at(QTimeZone(7200), 2024, 3, 5, 14, 30, 0);
        QTest::newRow("description form")
            << "2024-03-05 14:30:00 +0100" << "de_DE" << at(QTimeZone(3600), 2024, 3, 5, 14, 30, 0);
        // A time without an offset is placed in Berlin, and the leading word is skipped.
        QTest::newRow("ISO local time") << "due 2024-03-05T08:15" << "en_US" << at(berlin, 2024, 3, 5, 8, 15, 0);
        // Hour 25 makes the whole match fail; the date is not kept without its time.
        QTest::newRow("ISO with bad time") << "2024-03-05T25:00" << "en_US" << none;
        QTest::newRow("dotted in any locale") << "05.03.2024" << "en_US" << noon(2024, 3, 5);
        QTest::newRow("dotted unpadded in text") << "Leistung vom 1.3.2024" << "de_DE" << noon(2024, 3, 1);
        // Two-digit years map into 1970 to 2069: 24 gives 2024, 99 gives 1999, 69 gives 2069 and
        // 70 gives 1970.
        QTest::newRow("German short, two-digit year") << "05.03.24" << "de_DE" << noon(2024, 3, 5);
        QTest::newRow("two-digit year of the last century") << "31.12.99" << "de_DE" << noon(1999, 12, 31);
        QTest::newRow("two-digit year before the pivot") << "31.12.69" << "de_DE" << noon(2069, 12, 31);
        QTest::newRow("two-digit year at the pivot") << "01.01.70" << "de_DE" << noon(1970, 1, 1);
        QTest::newRow("US short at the pivot") << "1/1/70" << "en_US" << noon(1970, 1, 1);
        QTest::newRow("US short") << "3/5/24" << "en_US" << noon(2024, 3, 5);
        // The same text finds nothing under de_DE, so slash forms depend on the locale's short
        // format.
        QTest::newRow("US short is no German form") << "3/5/24" << "de_DE" << none;
        // en_GB reads 05/03 day first, giving the fifth of March.
        QTest::newRow("British short: day first") << "05/03/2024" << "en_GB" << noon(2024, 3, 5);
        QTest::newRow("Japanese medium: year first") << "2024/03/05" << "ja_JP" << noon(2024, 3, 5);
        QTest::newRow("US medium") << "Mar 5, 2024" << "en_US" << noon(2024, 3, 5);
        // Month names are recognised in languages other than the locale's, in abbreviated and
        // upper-case forms too.
        QTest::newRow("English name, German locale") << "March 5, 2024" << "de_DE" << noon(2024, 3, 5);
        QTest::newRow("German name, English locale") << "5. März 2024" << "en_US" << noon(2024, 3, 5);
        QTest::newRow("German abbreviation with stop") << "5. Sept. 2024" << "de_DE" << noon(2024, 9, 5);
        QTest::newRow("upper-case umlaut") << "5 MÄRZ 2024" << "en_US" << noon(2024, 3, 5);
        QTest::newRow("weekday and ordinal") << "Tuesday, 5th March 2024" << "en_GB" << noon(2024, 3, 5);
        QTest::newRow("French medium") << "5 mars 2024" << "fr_FR" << noon(2024, 3, 5);
        // Of two dates the later one in the text wins, the 31st and not the 1st.
        QTest::newRow("two dates: the second")
            << "vom 01.03.2024 bis 31.03.2024" << "de_DE" << noon(2024, 3, 31);
        QTest::newRow("last wins across forms") << "2024-03-05 or April 1, 2024" << "en_US" << noon(2024, 4, 1);
        QTest::newRow("impossible day is no date") << "31.02.2024" << "de_DE" << none;
        // An impossible day is skipped, not fatal, so the earlier valid date stays.
        QTest::newRow("impossible day skipped") << "01.02.2024 - 30.02.2024" << "de_DE" << noon(2024, 2, 1);
        // The day must not be cut out of a longer digit run: 112 is no day.
        QTest::newRow("longer digit run") << "Nr. 112.03.2024" << "de_DE" << none;
        // A date inside a link or a mail address is not taken.
        QTest::newRow("only a link") << "https://example.com/2024-03-05/invoice" << "en_US" << none;
        QTest::newRow("only a mail address") << "rechnung.05.03.2024@example.com" << "de_DE" << none;
        QTest::newRow("link after the date") << "05.03.2024 see www.example.com" << "de_DE" << none;
        QTest::newRow("link before the date") << "www.example.com on 05.03.2024" << "de_DE" << noon(2024, 3, 5);
        // Telephone numbers and postal addresses are matches, but not dates.
        QTest::newRow("phone number after the date")
            << "Delivered 05.03.2024, questions: call +49 30 1234567" << "de_DE" << none;
        QTest::newRow("labelled number after the date") << "Lieferung 05.03.2024, Tel. 030/1234567" << "de_DE" << none;
        QTest::newRow("area code in brackets") << "5/3/24 - (030) 123 456" << "en_US" << none;
        QTest::newRow("North American number") << "Shipped 3/5/24, 555-123-4567" << "en_US" << none;
        QTest::newRow("phone number before the date") << "+49 30 1234567, geliefert am 05.03.2024" << "de_DE"
                                                        << noon(2024, 3, 5);
        QTest::newRow("street after the date") << "geliefert 05.03.2024 an Hauptstr. 12" << "de_DE" << none;
        QTest::newRow("postal code and town after the date")
            << "geliefert 05.03.2024 nach 10115 Berlin" << "de_DE" << none;
        QTest::newRow("US address after the date")
            << "Shipped March 5, 2024 to 221 Baker Street, Springfield, IL 62704" << "en_US" << none;
        // A five-digit number followed by a currency is not taken as a postal code, so the date
        // stands.
        QTest::newRow("a sum is no town") << "Zahlung 05.03.2024 über 10000 EUR" << "de_DE" << noon(2024, 3, 5);
        QTest::newRow("ISO date is no dialled number") << "Tel. 030 1234567, Termin 2024-03-05" << "de_DE"
                                                        << noon(2024, 3, 5);
    }

    void dateFromString()
    {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(QDateTime, expected);
        // The locale comes from the row; the zone is always Berlin.
        QCOMPARE(keft::dateFromString(text, QLocale(locale), berlin), expected);
    }

    void dayRange_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");

        // Local midnight does not exist on the row's day in Santiago, so that day starts at 01:00.
        const QTimeZone santiago("America/Santiago");
        QTest::newRow("afternoon") << at(berlin, 2024, 3, 5, 14, 30, 10) << QByteArray("Europe/Berlin")
                                   << at(berlin, 2024, 3, 5, 0, 0, 0) << at(berlin, 2024, 3, 5, 23, 59, 59);
        // 23:30 UTC is 00:30 in Berlin at +1 h, which is the next local day.
        QTest::newRow("late UTC is the next local day")
            << at(QTimeZone::utc(), 2024, 3, 5, 23, 30, 0) << QByteArray("Europe/Berlin")
            << at(berlin, 2024, 3, 6, 0, 0, 0) << at(berlin, 2024, 3, 6, 23, 59, 59);
        // On the day the clocks spring forward the range still runs from 00:00 to 23:59:59 local
        // time, though the day has only 23 hours.
        QTest::newRow("23-hour day") << at(berlin, 2024, 3, 31, 12, 0, 0) << QByteArray("Europe/Berlin")
                                     << at(berlin, 2024, 3, 31, 0, 0, 0) << at(berlin, 2024, 3, 31, 23, 59, 59);
        QTest::newRow("midnight in a daylight-saving gap")
            << at(santiago, 2024, 9, 8, 10, 0, 0) << QByteArray("America/Santiago")
            << at(santiago, 2024, 9, 8, 1, 0, 0) << at(santiago, 2024, 9, 8, 23, 59, 59);
        // dayEnd is the last whole second, 23:59:59.000, so a moment at .500 lies after its own
        // day's end.
        QTest::newRow("half a second before midnight lies after the end")
            << at(berlin, 2024, 3, 5, 23, 59, 59, 500) << QByteArray("Europe/Berlin")
            << at(berlin, 2024, 3, 5, 0, 0, 0) << at(berlin, 2024, 3, 5, 23, 59, 59);
        // An invalid moment gives invalid bounds.
        QTest::newRow("no date") << QDateTime() << QByteArray("Europe/Berlin") << QDateTime() << QDateTime();
    }

    void dayRange()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QCOMPARE(keft::dayStart(moment, QTimeZone(zone)), start);
        QCOMPARE(keft::dayEnd(moment, QTimeZone(zone)), end);
    }
};

QTEST_GUILESS_MAIN(TestDateHelpers)
#include "tst_helpers_date.moc"
