#include "doubles/manualscheduler.h"
#include "doubles/memorylog.h"
#include "exchange/urlscheme/urlscheme.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"

#include <QTest>

using namespace keft;

class TestUrlScheme : public QObject
{
    Q_OBJECT

private slots:
    void hostTable_data();
    void hostTable();
    void importModeGetsTheRawQuery();
    void importModeGetsEachKey_data();
    void importModeGetsEachKey();
};

void TestUrlScheme::hostTable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("imports");
    // Lines that appear only once 0.1 seconds of scheduler time have passed.
    QTest::addColumn<QStringList>("logAfterATenth");
    // Whether one line is logged at once, during handleURL.
    QTest::addColumn<bool>("loggedAsMalformed");

    const QStringList none;
    QTest::newRow("ledvarimport") << QStringLiteral("keft://ledvarimport?key=1.3.2024&value=31.3.2024&kind=paid&id=7") << true << 1 << none << false;
    QTest::newRow("host in mixed case") << QStringLiteral("keft://LedvarImport?key=1&value=2&kind=sent&id=7") << true << 1 << none << false;
    QTest::newRow("scheme in capitals") << QStringLiteral("KEFT://ledvarimport?key=1") << true << 1 << none << false;
    // %20 is decoded, so the logged key is "a b".
    QTest::newRow("action") << QStringLiteral("keft://action?key=a%20b&kind=paid") << true << 0
                            << QStringList{QStringLiteral("aKey: a b, aKind: paid")} << false;
    // Without a query, key and kind are both logged as "(null)".
    QTest::newRow("preferences without query") << QStringLiteral("keft://Preferences") << true << 0
                                               << QStringList{QStringLiteral("aKey: (null), aKind: (null)")} << false;
    QTest::newRow("userdefaults") << QStringLiteral("keft://userdefaults?x=1") << true << 0 << none << false;
    // A known scheme with an unknown host returns false but logs nothing, unlike malformed input.
    QTest::newRow("unknown host") << QStringLiteral("keft://delete?all=1") << false << 0 << none << false;
    QTest::newRow("other scheme") << QStringLiteral("ledvar://ledvarimport?key=1") << false << 0 << none << true;
    QTest::newRow("no host") << QStringLiteral("keft:ledvarimport") << false << 0 << none << true;
    // A space in the host makes the text no valid URL.
    QTest::newRow("not a URL") << QStringLiteral("keft://ledvar import?key=1") << false << 0 << none << true;
    QTest::newRow("empty") << QStringLiteral("") << false << 0 << none << true;
    // A URL of more than 70000 characters is refused and logged as malformed.
    QTest::newRow("huge") << QStringLiteral("keft://action?key=") + QString(70000, QLatin1Char('x')) << false << 0 << none << true;
}

void TestUrlScheme::hostTable()
{
    QFETCH(QString, url);
    QFETCH(bool, result);
    QFETCH(int, imports);
    QFETCH(QStringList, logAfterATenth);
    QFETCH(bool, loggedAsMalformed);

    ManualScheduler scheduler;
    MemoryLog log;
    int started = 0;
    // The callback only counts how many imports were started.
    UrlScheme scheme(scheduler, log, [&started](const LedvarRequest &) { ++started; });
    QCOMPARE(scheme.handleURL(url), result);
    QCOMPARE(started, imports);
    const qsizetype ignoredLines = log.lines.size();
    QCOMPARE(ignoredLines, qsizetype(loggedAsMalformed ? 1 : 0));
    // Nothing is logged after 0.05 seconds; the delayed lines are there after 0.1, compared after
    // the lines logged at once.
    scheduler.advance(0.05);
    QCOMPARE(log.lines.size(), ignoredLines);
    scheduler.advance(0.05);
    QCOMPARE(log.lines.mid(ignoredLines), logAfterATenth);
}

void TestUrlScheme::importModeGetsTheRawQuery()
{
    ManualScheduler scheduler;
    MemoryLog log;
    LedvarRequest request;
    UrlScheme scheme(scheduler, log, [&request](const LedvarRequest &r) { request = r; });
    // %26 decodes to an ampersand inside the value, a plus sign stays a plus sign, and %E2%82%AC
    // is the UTF-8 encoding of the euro sign.
    QVERIFY(scheme.handleURL(QStringLiteral("keft://ledvarimport?key=1.3.2024&kind=so%26so+x&id=%E2%82%AC")));
    QCOMPARE(request.startDate, std::optional<QString>(QStringLiteral("1.3.2024")));
    // The query has no value key, so endDate stays empty rather than an empty string.
    QCOMPARE(request.endDate, std::nullopt);
    QCOMPARE(request.kind, std::optional<QString>(QStringLiteral("so&so+x")));
    QCOMPARE(request.uniqueID, std::optional<QString>(QStringLiteral("\u20ac")));
}

// Each query key fills its own field of the request, and only that one: a key read under a wrong name reaches the
// import as missing or as another key's text.
void TestUrlScheme::importModeGetsEachKey_data()
{
    using Text = std::optional<QString>;
    QTest::addColumn<QString>("query");
    QTest::addColumn<Text>("startDate");
    QTest::addColumn<Text>("endDate");
    QTest::addColumn<Text>("kind");
    QTest::addColumn<Text>("uniqueID");

    const Text none;
    QTest::newRow("every key") << QStringLiteral("key=1.3.2024&value=31.3.2024&kind=paid&id=7")
                               << Text(QStringLiteral("1.3.2024")) << Text(QStringLiteral("31.3.2024"))
                               << Text(QStringLiteral("paid")) << Text(QStringLiteral("7"));
    QTest::newRow("in another order") << QStringLiteral("id=7&kind=sent&value=31.3.2024&key=1.3.2024")
                                      << Text(QStringLiteral("1.3.2024")) << Text(QStringLiteral("31.3.2024"))
                                      << Text(QStringLiteral("sent")) << Text(QStringLiteral("7"));
    QTest::newRow("key alone") << QStringLiteral("key=1.3.2024") << Text(QStringLiteral("1.3.2024")) << none << none
                               << none;
    QTest::newRow("value alone") << QStringLiteral("value=31.3.2024") << none << Text(QStringLiteral("31.3.2024"))
                                 << none << none;
    QTest::newRow("kind alone") << QStringLiteral("kind=paid") << none << none << Text(QStringLiteral("paid")) << none;
    QTest::newRow("id alone") << QStringLiteral("id=7") << none << none << none << Text(QStringLiteral("7"));
    // value= with nothing after it gives an empty string, which differs from a missing key.
    QTest::newRow("empty value") << QStringLiteral("key=1&value=&kind=all") << Text(QStringLiteral("1"))
                                 << Text(QString()) << Text(QStringLiteral("all")) << none;
    // Names close to the real keys, such as start, end or values, fill no field.
    QTest::newRow("unknown keys only") << QStringLiteral("start=1&end=2&values=3") << none << none << none << none;
}

void TestUrlScheme::importModeGetsEachKey()
{
    using Text = std::optional<QString>;
    QFETCH(QString, query);
    QFETCH(Text, startDate);
    QFETCH(Text, endDate);
    QFETCH(Text, kind);
    QFETCH(Text, uniqueID);

    ManualScheduler scheduler;
    MemoryLog log;
    QList<LedvarRequest> requests;
    UrlScheme scheme(scheduler, log, [&requests](const LedvarRequest &r) { requests.append(r); });
    QVERIFY(scheme.handleURL(QStringLiteral("keft://ledvarimport?") + query));
    QCOMPARE(requests.size(), 1);
    // Shows an optional as quoted text or as missing, so a failed comparison prints readably and
    // an empty string never compares equal to missing.
    const auto shown = [](const Text &text) { return text ? u'"' + *text + u'"' : QStringLiteral("missing"); };
    QCOMPARE(shown(requests.first().startDate), shown(startDate));
    QCOMPARE(shown(requests.first().endDate), shown(endDate));
    QCOMPARE(shown(requests.first().kind), shown(kind));
    QCOMPARE(shown(requests.first().uniqueID), shown(uniqueID));
}

QTEST_GUILESS_MAIN(TestUrlScheme)
#include "tst_urlscheme.moc"
