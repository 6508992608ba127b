/*
 * Tests four small helpers. fileURLString cuts text down to the characters kept in a file name.
 * localizedString looks text up through the installed translators, here a single-entry table that
 * is installed only while each row runs. countOfIndexesInRange counts set indexes in a half-open
 * range, including one whose end passes 32 bits. substituteVariables hands a variable map only to
 * objects that implement VariableSubstituting.
 */
#include "records/helpers/filenametext.h"
#include "records/helpers/indexset.h"
#include "records/helpers/localizedstring.h"
#include "records/helpers/variablesubstitution.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using keft::IndexSet;

// Lets IndexSet travel in QTest data columns.
Q_DECLARE_METATYPE(IndexSet)

namespace {

// A string table with one entry, standing in for a compiled translation file.
class OneEntryTranslator : public QTranslator
{
public:
    // Answers only for the one source text in the string-table context. Returning an empty string
    // lets QCoreApplication fall back to the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, keft::kStringTableContext) == 0 && QString::fromUtf8(sourceText) == u"Über Keft")
            return QStringLiteral("About Keft");
        return {};
    }
    // installTranslator reports failure for an empty translator, and localizedString checks its
    // result.
    bool isEmpty() const override { return false; }
};

class TagView : public QObject, public keft::VariableSubstituting
{
public:
    // Keeps the map it was given so the test can check that it arrived.
    void substituteVariables(const QVariantMap &variables) override { received = variables; }
    QVariantMap received;
};

} // namespace

class TestMiscHelpers : public QObject {
    Q_OBJECT

private slots:
    void fileURLString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("invoice number") << "RE-2024/07-3" << "RE2024073";
        QTest::newRow("empty") << QString() << "";
        // Spaces, punctuation and symbols all go; only letters and digits are kept.
        QTest::newRow("spaces, punctuation, symbols") << "A b.c_d:e*f?g\"h<i>j|k€" << "Abcdefghijk";
        QTest::newRow("path and control characters") << "../x\ty\n\x01z" << "xyz";
        QTest::newRow("accented letters stay") << "Müller-Straße" << "MüllerStraße";
        // Letters of any script stay, with their combining marks, and so do digits of other
        // scripts.
        QTest::newRow("combining mark stays") << QStringLiteral("Rene\u0301") << QStringLiteral("Rene\u0301");
        QTest::newRow("other scripts' digits stay") << "№ ٣٤ / Ⅻ" << "٣٤Ⅻ";
        // A character outside the BMP is judged as one code point, not as two surrogate halves, so
        // the letter stays and the emoji goes.
        QTest::newRow("letter outside the BMP") << QStringLiteral("a\U0001D400-b") << QStringLiteral("a\U0001D400b");
        QTest::newRow("emoji dropped") << QStringLiteral("x\U0001F600y") << "xy";
    }

    void fileURLString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(keft::fileURLString(text), expected);
    }

    void localizedString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("entry") << "Über Keft" << "About Keft";
        QTest::newRow("no entry") << "Print Account Book" << "Print Account Book";
        QTest::newRow("empty") << "" << "";
    }

    void localizedString()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        OneEntryTranslator table;
        QVERIFY(QCoreApplication::installTranslator(&table));
        QCOMPARE(keft::localizedString(text), expected);
        QCoreApplication::removeTranslator(&table);
    }

    void countOfIndexesInRange_data()
    {
        QTest::addColumn<IndexSet>("indexes");
        QTest::addColumn<quint32>("location");
        QTest::addColumn<quint32>("length");
        QTest::addColumn<quint32>("expected");

        // The range is location up to location plus length, end excluded: 2 and 6 cover 2 to 7,
        // which hold 3 and 5.
        const IndexSet sample{1, 3, 5, 9};
        QTest::newRow("inside") << sample << 2u << 6u << 2u;
        QTest::newRow("bounds: location in, end out") << sample << 3u << 6u << 2u;
        QTest::newRow("all") << sample << 0u << 100u << 4u;
        QTest::newRow("length 0") << sample << 3u << 0u << 0u;
        QTest::newRow("empty set") << IndexSet{} << 0u << 10u << 0u;
        // The end would pass 2^32. The count 2 takes in both high indexes and not 3, so the range
        // is clipped at the top instead of wrapping to 0.
        QTest::newRow("range past the last index") << IndexSet{3, 0xFFFFFFF5u, 0xFFFFFFFFu} << 0xFFFFFFF0u << 0x20u << 2u;
    }

    void countOfIndexesInRange()
    {
        QFETCH(IndexSet, indexes);
        QFETCH(quint32, location);
        QFETCH(quint32, length);
        QFETCH(quint32, expected);
        QCOMPARE(keft::countOfIndexesInRange(indexes, location, length), expected);
    }

    // The plain QObject and the null pointer are passed without failing and receive nothing; only
    // tagView stores the map.
    void substitutionReachesOnlyViewsThatFillInTags()
    {
        const QVariantMap variables{{QStringLiteral("pageNumber"), QStringLiteral("2")},
                                    {QStringLiteral("pageCount"), QStringLiteral("7")}};
        TagView tagView;
        QObject otherView;
        keft::substituteVariables(&tagView, variables);
        keft::substituteVariables(&otherView, variables);
        keft::substituteVariables(nullptr, variables);
        QCOMPARE(tagView.received, variables);
    }
};

QTEST_GUILESS_MAIN(TestMiscHelpers)
#include "tst_helpers_misc.moc"
