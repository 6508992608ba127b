/*
 * Tests the keyed-archive reader and writer: unarchive, unarchiveTop and archive. Expected results
 * come from fixture files made in Python and from archives built by hand. The helpers assemble the
 * four-key archive dictionary, in which objects refer to each other by Uid index into "$objects"
 * and index 0 is "$null". They serialise it with writeBinary or writeXml, so malformed layouts can
 * reach unarchive. Round-trip tests write with archive, let the Python fixture script check the
 * file and read it back. Hostile rows require unarchive to fail with a message containing a given
 * phrase and to leave the root invalid.
 */
#include "tst_plistsupport.h"

#include "records/plist/binaryplist.h"
#include "records/plist/keyedarchive.h"
#include "records/plist/plistfile.h"
#include "records/plist/xmlplist.h"

#include <QPoint>
#include <QTemporaryDir>
#include <QTest>

using namespace keft::plist;
using plisttest::difference;

namespace {

// Wraps an index into "$objects" as a Uid variant, the form every reference takes inside an
// archive.
QVariant uid(quint64 n)
{
    return QVariant::fromValue(Uid{n});
}

// A class entry whose chain ends in NSObject; an object points at it through its "$class"
// reference.
QVariantMap classDescription(const QString &name)
{
    return {{QStringLiteral("$classname"), name}, {QStringLiteral("$classes"), QStringList{name, QStringLiteral("NSObject")}}};
}

// By default builds a binary archive whose root is object 1. The parameters let rows change the
// top dictionary, the archiver name and the encoding.
QByteArray archiveBytes(const QVariantList &objects, const QVariantMap &top = {{QStringLiteral("root"), uid(1)}},
                        const QString &archiver = QStringLiteral("NSKeyedArchiver"), bool binary = true)
{
    const QVariantMap archive{{QStringLiteral("$archiver"), archiver},
                              {QStringLiteral("$version"), qint64(100000)},
                              {QStringLiteral("$top"), top},
                              {QStringLiteral("$objects"), objects}};
    return binary ? writeBinary(archive) : writeXml(archive);
}

// A dictionary whose `keys` keys all reference one text of `textBytes` characters, stored once.
QByteArray sharedTextArchive(int keys, int textBytes, bool binary)
{
    // Layout: 0 is "$null", 1 is reserved for the dictionary, 2 is the shared text, 3 is the
    // dictionary class, and keys start at 4. With keys = 2, the key references are 4 and 5 and the
    // value references are 2 and 2.
    QVariantList keyReferences;
    QVariantList valueReferences;
    QVariantList objects{QStringLiteral("$null"), QVariant(), QString(textBytes, QLatin1Char('x')),
                         classDescription(QStringLiteral("NSDictionary"))};
    for (int i = 0; i < keys; ++i) {
        keyReferences.append(uid(quint64(objects.size())));
        valueReferences.append(uid(2));
        objects.append(QStringLiteral("k%1").arg(i));
    }
    // Filled in last, because the key indices are only known once the keys have been appended.
    objects[1] = QVariantMap{{QStringLiteral("NS.keys"), keyReferences},
                             {QStringLiteral("NS.objects"), valueReferences},
                             {QStringLiteral("$class"), uid(3)}};
    return archiveBytes(objects, {{QStringLiteral("root"), uid(1)}}, QStringLiteral("NSKeyedArchiver"), binary);
}

// Object 1 is an array; objects 1 .. count are arrays each holding the next one (twice when shared).
QByteArray chainOfArrays(int count, bool shared)
{
    // For count = 2 the list is "$null", array→2, array→3, "leaf" at count + 1, then the class at
    // count + 2. When shared, each array lists its successor twice, so expanding the whole chain
    // reaches the leaf 2^count times.
    QVariantList objects{QStringLiteral("$null")};
    for (int i = 1; i <= count; ++i) {
        QVariantList members{uid(quint64(i + 1))};
        if (shared)
            members.append(uid(quint64(i + 1)));
        objects.append(QVariantMap{{QStringLiteral("NS.objects"), members}, {QStringLiteral("$class"), uid(quint64(count + 2))}});
    }
    objects.append(QStringLiteral("leaf"));
    objects.append(classDescription(QStringLiteral("NSArray")));
    return archiveBytes(objects);
}

// The decoded form of the variants and othertop fixtures. `item` appears twice, matching an object
// stored once and referenced twice, and the date carries 250 ms.
QVariantMap variants()
{
    const QVariantMap item{{QStringLiteral("title"), QStringLiteral("Consulting")}, {QStringLiteral("amount"), 12.5}};
    return {{QStringLiteral("keftDic"),
             QVariantMap{{QStringLiteral("class"), QStringLiteral("Invoice")},
                         {QStringLiteral("number"), QStringLiteral("R-2024-001")},
                         {QStringLiteral("pdf"), QByteArray("%PDF-1.4")},
                         {QStringLiteral("tags"), QVariantList{QStringLiteral("urgent")}},
                         {QStringLiteral("created"),
                          QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 250), Qt::UTC)},
                         {QStringLiteral("items"), QVariantList{item, item}},
                         {QStringLiteral("paid"), true},
                         {QStringLiteral("count"), qint64(3)}}}};
}

} // namespace

class TestKeyedArchive : public QObject {
    Q_OBJECT

private slots:
    void readsArchivesWrittenInPython_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("every value type") << QStringLiteral("sample-archive.bplist") << QVariant(plisttest::sample());
        QTest::newRow("mutable string and data, set, shared object")
            << QStringLiteral("variants-archive.bplist") << QVariant(variants());
        QTest::newRow("XML form") << QStringLiteral("variants-archive.xml") << QVariant(variants());
        QTest::newRow("top key other than root") << QStringLiteral("othertop-archive.bplist") << QVariant(variants());
    }

    void readsArchivesWrittenInPython()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, expected);
        QVariant root;
        QString error;
        // plisttest::fixture loads the named file's bytes; the error text becomes the failure
        // message.
        QVERIFY2(unarchive(plisttest::fixture(file), &root, &error), qPrintable(error));
        const QString diff = difference(root, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The othertop fixture's "$top" holds a single key, "object", rather than "root". unarchiveTop
    // returns the whole top dictionary, decoded.
    void exposesTheTopDictionary()
    {
        QVariantMap top;
        QString error;
        QVERIFY2(unarchiveTop(plisttest::fixture(QStringLiteral("othertop-archive.bplist")), &top, &error),
                 qPrintable(error));
        QCOMPARE(top.keys(), QStringList{QStringLiteral("object")});
        QCOMPARE(top.value(QStringLiteral("object")), QVariant(variants()));
    }

    void ourArchivesDecodeInPython_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::newRow("binary") << true;
        QTest::newRow("xml") << false;
    }

    // The archive is written atomically to a temporary file. The fixture script's "check archive"
    // command must exit with 0, and its output is shown on failure. The same file is then decoded
    // here and compared with the sample.
    void ourArchivesDecodeInPython()
    {
        QFETCH(bool, binary);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ours.archive"));
        QVERIFY(writeFileAtomically(path, archive(plisttest::sample(), binary), nullptr));
        QString output;
        QVERIFY2(plisttest::runFixtureScript({QStringLiteral("check"), QStringLiteral("archive"), path}, &output) == 0,
                 qPrintable(output));
        QVariant root;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(unarchive(file.readAll(), &root, nullptr));
        const QString diff = difference(root, plisttest::sample());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Reads the archive as a plain property list to check its raw layout. The root is found
    // through "$top"'s "root" Uid, its class chain starts at NSMutableDictionary, and its only key
    // is stored as object 2.
    void archiveHasTheLayoutMacOSReads()
    {
        QVariant plist;
        QVERIFY(readBinary(archive(variants()), &plist, nullptr));
        const QVariantMap top = plist.toMap();
        QCOMPARE(top.value(QStringLiteral("$archiver")), QVariant(QStringLiteral("NSKeyedArchiver")));
        QCOMPARE(top.value(QStringLiteral("$version")), QVariant(qint64(100000)));
        const QVariantList objects = top.value(QStringLiteral("$objects")).toList();
        QCOMPARE(objects.first(), QVariant(QStringLiteral("$null")));
        const QVariantMap root = objects.at(qsizetype(top.value(QStringLiteral("$top")).toMap()
                                                           .value(QStringLiteral("root")).value<Uid>().value)).toMap();
        const QVariantMap rootClass = objects.at(qsizetype(root.value(QStringLiteral("$class")).value<Uid>().value)).toMap();
        QCOMPARE(rootClass.value(QStringLiteral("$classname")), QVariant(QStringLiteral("NSMutableDictionary")));
        QCOMPARE(rootClass.value(QStringLiteral("$classes")).toList(),
                 (QVariantList{QStringLiteral("NSMutableDictionary"), QStringLiteral("NSDictionary"),
                               QStringLiteral("NSObject")}));
        QCOMPARE(root.value(QStringLiteral("NS.keys")).toList(), QVariantList{uid(2)});
    }

    void equalScalarsAreStoredOnceAndKeepTheirType()
    {
        // Equal scalars appear several times so that deduplication and type keeping can both be
        // seen.
        const QVariantList value{QStringLiteral("a"), QStringLiteral("a"), 1, 1.0, true, qint64(1)};
        QVariant plist;
        QVERIFY(readBinary(archive(value), &plist, nullptr));
        // "$null", the array, its class, "a", 1, 1.0, YES
        QCOMPARE(plist.toMap().value(QStringLiteral("$objects")).toList().size(), 7);
        QVariant root;
        QVERIFY(unarchive(archive(value), &root, nullptr));
        // Storing 1.0 and YES separately from 1 keeps them a double and a bool after decoding.
        QCOMPARE(root.toList().at(3).typeId(), QMetaType::Double);
        QCOMPARE(root.toList().at(4).typeId(), QMetaType::Bool);
        // Compared with normalized(value), the form the writer is given the scalars in, rather
        // than with the raw list.
        QCOMPARE(root, QVariant(normalized(value)));
    }

    // Each row is malformed input and a phrase the error message must contain.
    void hostileArchivesFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("reason");
        const QVariant arrayClass = classDescription(QStringLiteral("NSArray"));
        const QString objects = QStringLiteral("NS.objects");
        const QString cls = QStringLiteral("$class");
        const QString null = QStringLiteral("$null");

        QTest::newRow("plain property list") << writeBinary(QVariantMap{{QStringLiteral("a"), 1}})
                                             << QStringLiteral("not a keyed archive");
        QTest::newRow("other archiver") << archiveBytes({null, 1}, {{QStringLiteral("root"), uid(1)}}, QStringLiteral("X"))
                                        << QStringLiteral("not a keyed archive");
        QTest::newRow("truncated") << plisttest::fixture(QStringLiteral("sample-archive.bplist")).chopped(20) << QString();
        // With only "$null" present, the default root reference to index 1 points past the end.
        QTest::newRow("reference outside $objects") << archiveBytes({null}) << QStringLiteral("outside \"$objects\"");
        QTest::newRow("top value not a reference") << archiveBytes({null, 1}, {{QStringLiteral("root"), 1}})
                                                   << QStringLiteral("expected an object reference");
        // The array at index 1 lists uid(1), itself.
        QTest::newRow("array containing itself")
            << archiveBytes({null, QVariantMap{{objects, QVariantList{uid(1)}}, {cls, uid(2)}}, arrayClass})
            << QStringLiteral("cycle");
        QTest::newRow("object without class") << archiveBytes({null, QVariantMap{{objects, QVariantList()}}})
                                              << QStringLiteral("$class");
        QTest::newRow("unsupported class")
            << archiveBytes({null, QVariantMap{{cls, uid(2)}}, classDescription(QStringLiteral("NSColor"))})
            << QStringLiteral("unsupported archived class \"NSColor\"");
        // One key reference against an empty object list.
        QTest::newRow("keys and objects differ")
            << archiveBytes({null,
                             QVariantMap{{QStringLiteral("NS.keys"), QVariantList{uid(3)}}, {objects, QVariantList()},
                                         {cls, uid(2)}},
                             classDescription(QStringLiteral("NSDictionary")), QStringLiteral("k")})
            << QStringLiteral("1 keys and 0 values");
        // The key reference leads to the integer 5.
        QTest::newRow("key not a string")
            << archiveBytes({null,
                             QVariantMap{{QStringLiteral("NS.keys"), QVariantList{uid(3)}},
                                         {objects, QVariantList{uid(3)}}, {cls, uid(2)}},
                             classDescription(QStringLiteral("NSDictionary")), 5})
            << QStringLiteral("not a string");
        // uid(0) is "$null", which an array may not contain.
        QTest::newRow("nil inside an array")
            << archiveBytes({null, QVariantMap{{objects, QVariantList{uid(0)}}, {cls, uid(2)}}, arrayClass})
            << QStringLiteral("nil inside");
        QTest::newRow("date without time")
            << archiveBytes({null, QVariantMap{{cls, uid(2)}}, classDescription(QStringLiteral("NSDate"))})
            << QStringLiteral("NS.time");
        // Two top keys, neither named root, fail. A single key under another name is accepted, as
        // the othertop fixture shows.
        QTest::newRow("several top keys, none named root")
            << archiveBytes({null, 1}, {{QStringLiteral("a"), uid(1)}, {QStringLiteral("b"), uid(1)}})
            << QStringLiteral("no root object");
        // One array more than maxDepth allows.
        QTest::newRow("nesting too deep") << chainOfArrays(maxDepth + 1, false) << QStringLiteral("nested deeper");
        // 60 shared levels would expand to 2^60 leaves.
        QTest::newRow("exponential sharing") << chainOfArrays(60, true) << QStringLiteral("expand");
        // 4,000 references to a text of 1 << 20 = 1,048,576 characters would expand to over four
        // billion characters from about a megabyte of file.
        QTest::newRow("4,000 keys naming one 1 MB text")
            << sharedTextArchive(4000, 1 << 20, true) << QStringLiteral("expand far beyond the file");
        QTest::newRow("4,000 keys naming one 1 MB text (XML)")
            << sharedTextArchive(4000, 1 << 20, false) << QStringLiteral("expand far beyond the file");
    }

    // The same sharing with 100-character texts, 400,000 characters in all, stays within the limit
    // and decodes.
    void sharedShortTextsStillDecode()
    {
        QVariant root;
        QString error;
        QVERIFY2(unarchive(sharedTextArchive(4000, 100, true), &root, &error), qPrintable(error));
        const QVariantMap map = root.toMap();
        QCOMPARE(map.size(), 4000);
        QCOMPARE(map.value(QStringLiteral("k3999")), QVariant(QString(100, QLatin1Char('x'))));
    }

    void hostileArchivesFailCleanly()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, reason);
        QVariant root;
        QString error;
        QVERIFY(!unarchive(input, &root, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // A failed decode must leave the output untouched and invalid, not a partial tree.
        QVERIFY(!root.isValid());
    }

    // A QPoint has no archive form. A bare Uid cannot be carried because Uids only appear as
    // references between objects.
    void archiveRefusesWhatItCannotCarry_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("point") << QVariant(QVariantList{QPoint(1, 2)});
        QTest::newRow("bare UID") << QVariant(QVariantMap{{QStringLiteral("u"), uid(1)}});
    }

    // archive signals refusal with empty bytes, in binary and, with false, in XML.
    void archiveRefusesWhatItCannotCarry()
    {
        QFETCH(QVariant, value);
        QVERIFY(archive(value).isEmpty());
        QVERIFY(archive(value, false).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyedArchive)
#include "tst_keyedarchive.moc"
