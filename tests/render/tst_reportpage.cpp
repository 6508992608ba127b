/*
 * Checks report generation: a template of %NAME% tokens is filled from a fixture session's
 * invoices, its defaults and the installed translations. Each tokens row writes a template of
 * "NAME=%NAME%" lines into the fixture's folder and inserts the records. It then runs
 * generateReportPage and parses the output back into a name-to-value map. Other tests cover HTML
 * escaping of the comment, raw script inclusion, stray percent signs, single-pass filling, print
 * margins and missing files. cleanup removes any translators so a German row cannot leak into the
 * next one.
 */
#include "../records/sessionfixture.h"

#include "app/translations.h"
#include "render/report/reportgenerator.h"
#include "render/report/reportpage.h"
#include "render/report/reportprintmargins.h"

#include <QFile>
#include <QTest>
#include <QTranslator>

using namespace keft;

namespace {

using Values = QVariantMap;
using Tokens = QMap<QString, QString>;

// Every token in the template. The size check in tokens needs each value to come out on one line.
const QStringList kTokens = {
    "LOCINVOICES", "LOCAVERAGE", "LOCTOTAL", "LOCSENT", "LOCDUE", "LOCPAID", "LOCTOTALUP", "LOCDUEUP", "LOCPAIDUP",
    "LOCAVERAGEUP", "FLOATTOTAL", "FLOATTOTALNET", "FLOATDUE", "FLOATPAID", "FLOATAVERAGE", "FLOATAVERAGENET",
    "FLOATTOTALCOMMA", "FLOATTOTALNETCOMMA", "FLOATDUECOMMA", "FLOATPAIDCOMMA", "FLOATAVERAGECOMMA",
    "FLOATAVERAGENETCOMMA", "JSSCRIPT", "INVOICES", "CREATED", "SENT", "DUE", "PAID", "REPORTCOMMENT"};

// The range end has a time of day, so rows can check that both ends are inclusive to the second.
const QDateTime kRangeFrom(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC);
const QDateTime kRangeTo(QDate(2025, 2, 28), QTime(12, 0), Qt::UTC);

// Builds an Invoice record with kind 1. Kind, status and amount override any entries given in
// `more`. subAmount is derived only when the caller doesn't supply one, so a row can set its own
// net value.
Values invoice(qint64 status, double amount, Values more = {})
{
    more.insert("kind", 1);
    more.insert("status", status);
    more.insert("amount", amount);
    if (!more.contains("subAmount"))
        more.insert("subAmount", amount / 1.19);
    return more;
}

} // namespace

class TestReportPage : public QObject
{
    Q_OBJECT

    // One "NAME=%NAME%" line per token, read back into a map.
    QString m_template;

private slots:
    void initTestCase()
    {
        for (const QString &token : kTokens)
            m_template += token + "=%" + token + "%\n";
    }

    void cleanup()
    {
        // Every QTranslator that is a child of the application is uninstalled and deleted.
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    void tokens_data()
    {
        QTest::addColumn<QList<Values>>("documents");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("rangeOn");
        QTest::addColumn<Tokens>("expected");

        // The record with kind 0 and the two status-0 invoices don't count as invoices or toward
        // the sums. The two invoices are counted under CREATED.
        QTest::newRow("only quotes and created invoices")
            << QList<Values>{{{"kind", 0}, {"status", 1}, {"amount", 50.0}}, invoice(0, 100), invoice(0, 20)} << false
            << false
            << Tokens{{"INVOICES", "0"}, {"CREATED", "2"}, {"SENT", "0"}, {"FLOATTOTAL", "0"},
                      {"FLOATTOTALCOMMA", "0.00"}, {"FLOATAVERAGE", "0"}, {"FLOATAVERAGENET", "0"},
                      {"FLOATDUECOMMA", "0.00"}, {"LOCTOTAL", "Total"}, {"LOCAVERAGEUP", "AVERAGE"}};
        const QList<Values> two = {invoice(1, 100.40), invoice(1, 200.75)};
        // 100.40 + 200.75 = 301.15. FLOATTOTAL drops the fraction to 301, and the average 150.575
        // becomes 150.
        QTest::newRow("two sent, English")
            << two << false << false
            << Tokens{{"FLOATTOTAL", "301"}, {"FLOATTOTALCOMMA", "301.15"}, {"FLOATAVERAGE", "150"},
                      {"INVOICES", "2"}, {"SENT", "2"}, {"LOCSENT", "Sent"}, {"LOCDUEUP", "DUE"}};
        QTest::newRow("two sent, German")
            << two << true << false
            << Tokens{{"FLOATTOTAL", "301"}, {"FLOATTOTALCOMMA", "301,15"}, {"FLOATAVERAGE", "150"},
                      {"LOCSENT", "Versendet"}, {"LOCDUEUP", "FÄLLIG"}, {"LOCINVOICES", "Rechnungen"}};
        // The status-4 invoice with 30 paid adds 70 to FLOATDUE and 30 to FLOATPAID, but counts in
        // neither DUE nor PAID. Total 110 over 2 invoices gives an average of 55.
        QTest::newRow("partly paid: in the sums and the invoices, in no status count")
            << QList<Values>{invoice(4, 100, {{"paidAmount", 30.0}}), invoice(1, 10)} << false << false
            << Tokens{{"INVOICES", "2"}, {"SENT", "1"}, {"DUE", "0"}, {"PAID", "0"}, {"FLOATDUE", "70"},
                      {"FLOATPAID", "30"}, {"FLOATTOTAL", "110"}, {"FLOATAVERAGE", "55"}};
        // The status-3 invoice counts as paid. The status-1 invoice with a due field counts under
        // DUE instead of SENT.
        QTest::newRow("paid and overdue by their due dates")
            << QList<Values>{invoice(3, 80), invoice(1, 40, {{"due", QDateTime(QDate(2025, 1, 1), QTime(0, 0))}})}
            << false << false
            << Tokens{{"PAID", "1"}, {"DUE", "1"}, {"SENT", "0"}, {"FLOATPAID", "80"}, {"FLOATDUE", "40"}};
        // In single precision the three amounts would add up to 600,000.06.
        QTest::newRow("sums in double precision, grouped")
            << QList<Values>{invoice(1, 200000.03), invoice(1, 200000.03), invoice(1, 200000.03)} << false << false
            << Tokens{{"FLOATTOTALCOMMA", "600,000.09"}, {"FLOATTOTAL", "600000"}, {"FLOATAVERAGECOMMA", "200,000.03"}};
        // 1234567.891 rounds to two decimals with German grouping, while FLOATTOTAL drops the
        // fraction.
        QTest::newRow("grouped, German")
            << QList<Values>{invoice(3, 1234567.891)} << true << false
            << Tokens{{"FLOATTOTALCOMMA", "1.234.567,89"}, {"FLOATTOTAL", "1234567"}};
        // -100.9 becomes -100 and the net -0.4 becomes 0, so whole values are cut toward zero, not
        // floored.
        QTest::newRow("credits truncate toward zero")
            << QList<Values>{invoice(1, -100.9, {{"subAmount", -0.4}})} << false << false
            << Tokens{{"FLOATTOTAL", "-100"}, {"FLOATTOTALNET", "0"}, {"FLOATTOTALCOMMA", "-100.90"}};
        // The amounts 1, 2, 4 and 8 make the total show which records counted. 3 = 1 + 2 means
        // both ends are inside the range and the records one second outside it are not.
        QTest::newRow("range: both ends inclusive with their times")
            << QList<Values>{invoice(1, 1, {{"date", kRangeFrom}}), invoice(1, 2, {{"date", kRangeTo}}),
                             invoice(1, 4, {{"date", kRangeTo.addSecs(1)}}),
                             invoice(1, 8, {{"date", kRangeFrom.addSecs(-1)}})}
            << false << true << Tokens{{"FLOATTOTAL", "3"}, {"INVOICES", "2"}};
        // With the range off, the record a second past its end also counts: 2 + 4 = 6.
        QTest::newRow("range off: every date counts")
            << QList<Values>{invoice(1, 2, {{"date", kRangeTo}}), invoice(1, 4, {{"date", kRangeTo.addSecs(1)}})}
            << false << false << Tokens{{"FLOATTOTAL", "6"}, {"LOCSENT", "Sent"}};
    }

    void tokens()
    {
        QFETCH(QList<Values>, documents);
        QFETCH(bool, german);
        QFETCH(bool, rangeOn);
        QFETCH(Tokens, expected);

        if (german)
            QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        test::SessionFixture f;
        const QString templatePath = f.dir.filePath("chart.html");
        QFile file(templatePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_template.toUtf8());
        file.close();
        f.defaults.merge({{"useReportDateRange", rangeOn}, {"reportDateL", kRangeFrom}, {"reportDateR", kRangeTo}});
        for (const Values &values : documents) {
            Values withDate = values;
            // Records without their own date get the fixture clock's current time.
            if (!withDate.contains("date"))
                withDate.insert("date", f.clock.now());
            f.insert("Invoice", withDate);
        }
        f.session.invoicesController.rearrange();

        const QString page = generateReportPage(f.session, german ? "de_DE" : "en_US", templatePath);
        Tokens found;
        // section('=', 1) keeps everything after the first '=', so a value containing '=' stays
        // whole.
        for (const QString &line : page.split('\n', Qt::SkipEmptyParts))
            found.insert(line.section('=', 0, 0), line.section('=', 1));
        QCOMPARE(found.size(), kTokens.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(found.value(it.key()), it.value());
    }

    void commentScriptAndEscaping()
    {
        test::SessionFixture f;
        // The script is read from the session's working folder, so the folder is set before the
        // script path is asked for.
        f.session.setWorkingFolder(f.dir.path());
        QFile script(f.session.scriptPath());
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("var a = 1 < 2 && \"x\";");
        script.close();
        f.defaults.merge({{"prefsName", "<script>alert('x')</script> & \"Co\""},
                          {"prefsDatePattern", "%DAY%.%MONTHSHORT%.%YEARLONG%"}});
        const QString templatePath = f.dir.filePath("chart.html");
        QFile file(templatePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>%REPORTCOMMENT%</p><script>%JSSCRIPT%</script>%UNKNOWN% 100%% %%SENT%");
        file.close();

        // The company name in the comment is HTML-escaped, while the script is inserted unescaped.
        // An unknown token and "%%" stay as written. In "%%SENT%" the first '%' is literal and
        // %SENT% becomes 0.
        QCOMPARE(generateReportPage(f.session, "en_US", templatePath),
                 "<p>Report - &lt;script&gt;alert('x')&lt;/script&gt; &amp; &quot;Co&quot; - 01.03.2025</p>"
                 "<script>var a = 1 < 2 && \"x\";</script>%UNKNOWN% 100%% %0");
    }

    void valuesAreNotSearchedAgain()
    {
        // A's value "%B%" is left literal because inserted values are not scanned for tokens.
        const QString page = fillReportTemplate("%A%|%B%", {{"A", "%B%"}, {"B", "b"}});
        QCOMPARE(page, "%B%|b");
    }

    void printMargins_data()
    {
        // Expected margins are: left = x, top = 842 - y - height + 10, right = 595 - x - width +
        // 20, bottom = y. For the first row that gives a top of 842 - 14 - 808 + 10 = 30 and a
        // right of 595 - 18 - 559 + 20 = 38.
        QTest::addColumn<QRectF>("imageable"); // from the paper's bottom-left corner
        QTest::addColumn<QMarginsF>("expected");

        // A4 paper, 595 x 842 points.
        QTest::newRow("imageable inside the paper")
            << QRectF(18, 14, 559, 808) << QMarginsF(18, 842 - 14 - 808 + 10, 595 - 18 - 559 + 20, 14);
        // Even with no border, the extra 10 at the top and 20 at the right remain.
        QTest::newRow("borderless") << QRectF(0, 0, 595, 842) << QMarginsF(0, 10, 20, 0);
        // An area larger than the paper is treated as the whole paper, so its offsets of 12 and 9
        // are dropped as well.
        QTest::newRow("wider and taller than the paper count as the paper")
            << QRectF(12, 9, 600, 900) << QMarginsF(0, 10, 20, 0);
    }

    void printMargins()
    {
        QFETCH(QRectF, imageable);
        QFETCH(QMarginsF, expected);
        QCOMPARE(reportPrintMargins(imageable, QSizeF(595, 842)), expected);
    }

    void missingTemplateOrScript()
    {
        test::SessionFixture f;
        f.session.setWorkingFolder(f.dir.filePath("absent"));
        // An explicit template that doesn't exist yields a null string.
        QVERIFY(generateReportPage(f.session, "en_US", f.dir.filePath("absent.html")).isNull());
        // Without a template path, a built-in template is used. The missing script leaves an empty
        // script body, and every LOC token is still replaced.
        const QString page = generateReportPage(f.session, "en_US");
        QVERIFY(!page.isEmpty());
        QVERIFY(page.contains("<script>\n\n</script>"));
        QVERIFY(!page.contains("%LOC"));
    }
};

QTEST_GUILESS_MAIN(TestReportPage)
#include "tst_reportpage.moc"
