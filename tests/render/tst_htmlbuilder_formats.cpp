/*
 * Checks ValueFormatter's conversions from stored values to document text. Amounts get two
 * decimals and locale grouping, and plain decimals keep up to three fraction digits without
 * trailing zeros. Dates come from placeholder settings in the local time zone, tax rates from
 * fractions, and HTML breaks from newlines. A formatter is built from a locale name and a date
 * setting, while the static tax-rate and line-break helpers need neither.
 */
#include "render/html/valueformatter.h"

#include <QtTest>

using namespace keft;

// The value formats of documents: locale numbers rounded half to even, UTS #35 dates, locale-free tax rates.
class HtmlBuilderFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("isAmount");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");

        QTest::newRow("amount en_US grouped") << "en_US" << true << 3204.0 << "3,204.00";
        QTest::newRow("amount de_DE grouped") << "de_DE" << true << 3204.0 << "3.204,00";
        // 0.125 and 0.375 are exact in binary, so they are true ties: 0.125 goes down to the even
        // 0.12 and 0.375 up to the even 0.38.
        QTest::newRow("amount half to even down") << "en_US" << true << 0.125 << "0.12";
        QTest::newRow("amount half to even up") << "en_US" << true << 0.375 << "0.38";
        // A float 19.99 widens to about 19.98999977, which still rounds to 19.99.
        QTest::newRow("amount stored single") << "en_US" << true << double(19.99f) << "19.99";
        QTest::newRow("amount negative") << "en_US" << true << -5.0 << "-5.00";
        QTest::newRow("amount millions de_DE") << "de_DE" << true << 1234567.891 << "1.234.567,89";
        QTest::newRow("decimal whole") << "en_US" << false << 19.0 << "19";
        QTest::newRow("decimal fraction") << "en_US" << false << 7.5 << "7.5";
        QTest::newRow("decimal fraction de_DE") << "de_DE" << false << 7.5 << "7,5";
        // Decimals keep at most three fraction digits and drop trailing zeros, so 1234.5678
        // becomes 1,234.568 and 19.0 becomes 19.
        QTest::newRow("decimal three digits at most") << "en_US" << false << 1234.5678 << "1,234.568";
        QTest::newRow("decimal rate in single precision") << "en_US" << false << double(0.19f * 100.0f) << "19";
        QTest::newRow("decimal quantity in single precision") << "en_US" << false << double(1.1f) << "1.1";
    }
    void numbers()
    {
        QFETCH(QString, locale);
        QFETCH(bool, isAmount);
        QFETCH(double, number);
        QFETCH(QString, expected);
        // The empty second argument is the date setting, which number formatting does not use.
        const ValueFormatter formats(locale, QString());
        QCOMPARE(isAmount ? formats.stringFromNumber(number) : formats.decimalStringFromNumber(number), expected);
    }

    void missingNumberIsEmpty()
    {
        const ValueFormatter formats(QStringLiteral("en_US"), QString());
        // A null QVariant gives an empty string from both calls, while a QVariant holding 2.5
        // formats like an amount.
        QCOMPARE(formats.stringFromNumber(QVariant()), QString());
        QCOMPARE(formats.decimalStringFromNumber(QVariant()), QString());
        QCOMPARE(formats.stringFromNumber(QVariant(2.5)), QStringLiteral("2.50"));
    }

    void dates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");

        const QDateTime march5(QDate(2026, 3, 5), QTime(12, 0));
        // Settings hold placeholders such as %DAY% in place of pattern letters, and day and month
        // come out as two digits.
        QTest::newRow("day month year") << "en_US" << "%DAY%.%MONTHSHORT%.%YEARLONG%" << march5 << "05.03.2026";
        QTest::newRow("year month day") << "de_DE" << "%YEARLONG%-%MONTHSHORT%-%DAY%" << march5 << "2026-03-05";
        QTest::newRow("short year") << "en_US" << "%MONTHSHORT%/%DAY%/%YEARSHORT%" << march5 << "03/05/26";
        QTest::newRow("month name en_US") << "en_US" << "%DAY%. %MONTHLONG% %YEARLONG%" << march5 << "05. March 2026";
        QTest::newRow("month name de_DE") << "de_DE" << "%DAY%. %MONTHLONG% %YEARLONG%" << march5 << "05. März 2026";
        QTest::newRow("quoted letters") << "en_US" << "'Day' %DAY%" << march5 << "Day 05";
        // Quoted text stays literal, while bare letters such as MMM act as date fields.
        QTest::newRow("other letters are fields") << "en_US" << "%DAY% MMM" << march5 << "05 Mar";
        // The tests run in Europe/Berlin: a late evening in UTC is the next day there.
        QTest::newRow("user's time zone") << "en_US" << "%DAY%.%MONTHSHORT%."
                                          << QDateTime(QDate(2026, 3, 5), QTime(23, 30), Qt::UTC) << "06.03.";
        // 23:30 UTC in the row above is 00:30 at Berlin's UTC+1. An empty setting or an invalid
        // QDateTime yields an empty string.
        QTest::newRow("no pattern") << "en_US" << "" << march5 << "";
        QTest::newRow("no date") << "en_US" << "%DAY%" << QDateTime() << "";
    }
    void dates()
    {
        QFETCH(QString, locale);
        QFETCH(QString, setting);
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(ValueFormatter(locale, setting).getPatternDateStringFromDate(date), expected);
    }

    void taxRates_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("expected");
        // The fraction is shown times one hundred with two decimals and a dot, since no locale is
        // passed; for example, 0.075 gives 7.50.
        QTest::newRow("19 percent") << 0.19f << "19.00";
        QTest::newRow("7.5 percent") << 0.075f << "7.50";
        QTest::newRow("none") << 0.0f << "0.00";
        QTest::newRow("fraction of a percent") << 0.0125f << "1.25";
    }
    void taxRates()
    {
        QFETCH(float, fraction);
        QFETCH(QString, expected);
        QCOMPARE(ValueFormatter::taxRateString(fraction), expected);
    }

    void lineBreaks()
    {
        // Each \n becomes <br />, a \r before it stays, and a trailing newline leaves a trailing
        // break.
        QCOMPARE(ValueFormatter::htmlLineBreakStringFromString(QStringLiteral("a\nb\r\nc\n")),
                 QStringLiteral("a<br />b\r<br />c<br />"));
    }
};

QTEST_GUILESS_MAIN(HtmlBuilderFormatsTest)
#include "tst_htmlbuilder_formats.moc"
