/*
 * Tests queryDictionary, which turns the query of a keft URL into a map of keys to decoded values,
 * and URLDecodedString, which undoes percent escapes read as UTF-8. Both return std::optional, and
 * the rows keep an absent result apart from an empty one. describe gives "none" for a missing
 * dictionary. The URLDecodedString rows use an empty list for none and a one-element list for a
 * result.
 */
#include "records/helpers/urlquery.h"

#include <QTest>

using keft::QueryDictionary;

namespace {

// "none", or the entries as "key=value" in key order, so a failing row shows what came out.
QStringList describe(const std::optional<QueryDictionary> &dictionary)
{
    if (!dictionary)
        return {QStringLiteral("none")};
    QStringList entries;
    for (auto it = dictionary->cbegin(); it != dictionary->cend(); ++it)
        entries.append(it.key() + u'=' + it.value());
    return entries;
}

} // namespace

class TestUrlHelpers : public QObject {
    Q_OBJECT

private slots:
    void queryDictionary_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("expected");
        const QStringList none{QStringLiteral("none")};

        // A query needs at least three characters: 'a=1' is read, while 'ab' and an empty query
        // give no dictionary at all.
        QTest::newRow("three characters") << "keft://x?a=1" << QStringList{"a=1"};
        QTest::newRow("too short is none, not empty") << "keft://x?ab" << none;
        QTest::newRow("no query") << "keft://ledvarimport" << none;
        QTest::newRow("empty query") << "keft://ledvarimport?" << none;
        // Pieces shorter than three characters or without '=' are skipped; when none is left the
        // dictionary exists but is empty.
        QTest::newRow("no piece survives: empty") << "keft://x?abc&de" << QStringList{};
        QTest::newRow("short piece skipped") << "keft://x?key=x&k" << QStringList{"key=x"};
        QTest::newRow("piece without =") << "keft://x?abc&b=2" << QStringList{"b=2"};
        // Only the first '=' splits a piece, and what follows a second '=' is dropped.
        QTest::newRow("second = ignored") << "keft://x?a=b=c" << QStringList{"a=b"};
        // A '+' right before '&' is dropped, while one inside a value is kept.
        QTest::newRow("plus before & dropped") << "keft://x?a=1+&b=2" << QStringList{"a=1", "b=2"};
        QTest::newRow("plus inside stays") << "keft://x?a=1+2" << QStringList{"a=1+2"};
        QTest::newRow("later value wins") << "keft://x?a=1&a=2" << QStringList{"a=2"};
        // A value that fails to decode removes its key, even one set by an earlier piece; in the
        // next row both values fail, leaving an empty map.
        QTest::newRow("failed value removes key") << "keft://x?a=1&a=%FF&b=2" << QStringList{"b=2"};
        QTest::newRow("malformed escape removes key") << "keft://x?a=%G1&b=%2" << QStringList{};
        // Keys are taken as written; only values are decoded.
        QTest::newRow("key never decoded") << "keft://x?x%20y=%41" << QStringList{"x%20y=A"};
        QTest::newRow("empty value kept") << "keft://x?id=&kind=paid" << QStringList{"id=", "kind=paid"};
        QTest::newRow("fragment not part of query") << "keft://x?a=1#b=2" << QStringList{"a=1"};
        QTest::newRow("host only, empty path") << "keft://LedvarImport?key=1.3.2024&value=31.3.2024"
                                               << QStringList{"key=1.3.2024", "value=31.3.2024"};
    }

    void queryDictionary()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, expected);
        QCOMPARE(describe(keft::queryDictionary(url)), expected);
    }

    void URLDecodedString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected"); // empty list: none

        const QStringList none;
        QTest::newRow("plain") << "abc" << QStringList{"abc"};
        // Empty text decodes to an empty string, which is a result, unlike none.
        QTest::newRow("empty") << "" << QStringList{""};
        // '+' is not turned into a space.
        QTest::newRow("plus stays") << "a+b" << QStringList{"a+b"};
        QTest::newRow("escaped plus") << "%2B" << QStringList{"+"};
        QTest::newRow("lower-case hex") << "%c3%a4" << QStringList{"ä"};
        QTest::newRow("UTF-8 over escapes") << "M%C3%BCller%20%26%20S%C3%B6hne" << QStringList{"Müller & Söhne"};
        QTest::newRow("raw non-ASCII kept") << "Grüße%21" << QStringList{"Grüße!"};
        // Decoding is a single pass: %25 becomes '%' and the '41' after it stays as text.
        QTest::newRow("escaped percent not decoded twice") << "%2541" << QStringList{"%41"};
        QTest::newRow("leading byte-order mark kept") << "%EF%BB%BFa" << QStringList{QStringLiteral("\uFEFFa")};
        // Bytes that do not form well-formed UTF-8 make the whole result none, as in this row and
        // the five after it.
        QTest::newRow("lone continuation byte") << "%80" << none;
        QTest::newRow("invalid byte") << "%FF" << none;
        QTest::newRow("truncated sequence") << "%C3" << none;
        QTest::newRow("overlong encoding") << "%C0%AF" << none;
        QTest::newRow("encoded surrogate") << "%ED%A0%80" << none;
        QTest::newRow("beyond U+10FFFF") << "%F4%90%80%80" << none;
        // A '%' without two hex digits after it also gives none.
        QTest::newRow("percent at end") << "50%" << none;
        QTest::newRow("one hex digit at end") << "%4" << none;
        QTest::newRow("non-hex digit") << "%4G" << none;
    }

    void URLDecodedString()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const auto decoded = keft::URLDecodedString(text);
        QCOMPARE(decoded ? QStringList{*decoded} : QStringList(), expected);
    }
};

QTEST_GUILESS_MAIN(TestUrlHelpers)
#include "tst_helpers_url.moc"
