/*
 * Tests the XML and binary plist readers and writers: reading fixture files, writing files an
 * outside fixture script accepts, round trips in both forms, accepted XML variants, refusal of
 * hostile or broken input, refusal of values with no plist form, and atomic file writes. Most
 * tests are data-driven, with a _data slot filling rows that the test slot of the same name reads
 * through QFETCH. The anonymous namespace builds binary plists by hand: Bplist lays out objects,
 * an offset table and a trailer whose fields can be set to values that contradict the file.
 * Refusal tests only require the error text to contain a given phrase and the output value to stay
 * invalid.
 */
#include "tst_plistsupport.h"

#include "records/plist/binaryplist.h"
#include "records/plist/plistfile.h"
#include "records/plist/xmlplist.h"

#include <QDir>
#include <QPoint>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace keft::plist;
using plisttest::difference;

namespace {

enum class Form { Xml, Binary };

// Picks the writer, so one test body can cover both forms.
QByteArray write(Form form, const QVariant &value)
{
    return form == Form::Xml ? writeXml(value) : writeBinary(value);
}

// Writes n big-endian in width bytes, most significant first; n = 0x0102 with width 2 gives 01 02.
// Widths above 8 pad with leading zeros, because shifting a 64-bit value by 64 or more is
// undefined.
void appendBigEndian(QByteArray &out, quint64 n, int width)
{
    // Bytes beyond the eighth (a 16-byte integer's upper half) are zero.
    for (int i = width - 1; i >= 0; --i)
        out.append(i < 8 ? char((n >> (8 * i)) & 0xFF) : '\0');
}

// A binary plist around hand-made objects, references one byte wide; the trailer fields can be overridden.
struct Bplist {
    // Each entry is one object already fully encoded; an object's index in this list is the number
    // other objects use to refer to it.
    QList<QByteArray> objects;
    // Index of the root object; it is written into the trailer as it stands, even when it lies
    // outside the list.
    quint64 top = 0;
    // Written into the trailer as the reference width. bytes() never uses it, so hand-made objects
    // must encode their references in that same width.
    int refSize = 1;
    int offsetSize = 1;
    // Unset, the trailer gets the real object count; set, the given value is written instead, to
    // test the readers' checks.
    std::optional<quint64> objectCount{};
    // Unset, the trailer points at where the offset table really starts.
    std::optional<quint64> tableOffset{};

    // Layout: the bplist00 header, the objects back to back, an offset table of offsetSize-wide
    // entries, then a 32-byte trailer: six zero bytes, the offset size, the reference size, and
    // the object count, top index and table offset as 8-byte fields. One object of one byte sits
    // at offset 8, the table at 9 holds 08, and the file is 8 + 1 + 1 + 32 = 42 bytes.
    QByteArray bytes() const
    {
        QByteArray out("bplist00");
        QList<quint64> offsets;
        for (const QByteArray &object : objects) {
            offsets.append(quint64(out.size()));
            out.append(object);
        }
        const quint64 table = quint64(out.size());
        for (const quint64 offset : offsets)
            appendBigEndian(out, offset, offsetSize);
        out.append(QByteArray(6, '\0'));
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBigEndian(out, objectCount.value_or(quint64(objects.size())), 8);
        appendBigEndian(out, top, 8);
        appendBigEndian(out, tableOffset.value_or(table), 8);
        return out;
    }
};

// Each int is cut to its low byte, so values must lie in 0 to 255 to mean what they say.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(char(v));
    return out;
}

// Gives depth arrays opened and then closed, with an empty one innermost, to test the depth limit
// of the XML reader.
QByteArray nestedXml(int depth)
{
    return "<plist>" + QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth) + "</plist>";
}

} // namespace

class TestPlist : public QObject {
    Q_OBJECT

private slots:
    void readsPlistlibFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xml") << QStringLiteral("sample.xml");
        QTest::newRow("binary") << QStringLiteral("sample.bplist");
    }

    // readAny has to find the format on its own; difference returns an empty string when the
    // values match and a description of the first mismatch otherwise.
    void readsPlistlibFixtures()
    {
        QFETCH(QString, file);
        QVariant value;
        QString error;
        QVERIFY2(readAny(plisttest::fixture(file), &value, &error), qPrintable(error));
        const QString diff = difference(value, plisttest::sample());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The fixture script writes 70,000 distinct strings plus a blob, which is more than 65,536
    // objects, so the file cannot use two-byte references and the reader must handle wider ones.
    void readsWideReferencesAndOffsets()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("widths.bplist"));
        QString output;
        QCOMPARE(plisttest::runFixtureScript({QStringLiteral("widths"), path}, &output), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVariant value;
        QString error;
        QVERIFY2(readBinary(file.readAll(), &value, &error), qPrintable(error));
        const QVariantList strings = value.toMap().value(QStringLiteral("strings")).toList();
        QCOMPARE(strings.size(), 70000);
        QCOMPARE(strings.last(), QVariant(QStringLiteral("s69999")));
        QCOMPARE(value.toMap().value(QStringLiteral("blob")).toByteArray(), QByteArray(70000, '\0'));
    }

    void ourOutputLoadsInPlistlib_data()
    {
        QTest::addColumn<Form>("form");
        QTest::addColumn<QString>("kind");
        QTest::newRow("xml") << Form::Xml << QStringLiteral("xml");
        QTest::newRow("binary") << Form::Binary << QStringLiteral("binary");
    }

    void ourOutputLoadsInPlistlib()
    {
        QFETCH(Form, form);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ours.plist"));
        QString error;
        QVERIFY2(writeFileAtomically(path, write(form, plisttest::sample()), &error), qPrintable(error));
        QString output;
        // The script exits with 0 when it accepts the file; otherwise its output says why and
        // becomes the failure message.
        QVERIFY2(plisttest::runFixtureScript({QStringLiteral("check"), kind, path}, &output) == 0, qPrintable(output));
    }

    // Reading and rewriting the fixture must give the same bytes, so the XML writer's header,
    // indentation and element forms must match the fixture exactly.
    void xmlLayoutIsTheOneMacOSWrites()
    {
        const QByteArray original = plisttest::fixture(QStringLiteral("layout.plist"));
        QVariant value;
        QVERIFY(readXml(original, &value, nullptr));
        QCOMPARE(writeXml(value), original);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        // The carriage returns and control characters have to survive XML, whose readers normalise
        // line ends, and the closing ]]> must not end a CDATA section early.
        QTest::newRow("line ends and control characters")
            << QVariant(QStringLiteral("a\r\nb\rc\td\x01 \x7f]]>"));
        // The first character lies outside the Basic Multilingual Plane and takes a surrogate pair
        // in UTF-16.
        QTest::newRow("non-BMP text") << QVariant(QStringLiteral("\U0001F600 \u00e9\u20ac"));
        // The values sit on the boundaries between integer widths, and the last one exceeds the
        // qint64 range.
        QTest::newRow("integer widths") << QVariant(QVariantList{
            qint64(0), qint64(-1), qint64(255), qint64(256), qint64(65536), qint64(1) << 32,
            std::numeric_limits<qint64>::min(), std::numeric_limits<quint64>::max()});
        // Infinities, NaN, the smallest subnormal and negative zero must all come back unchanged.
        QTest::newRow("special reals") << QVariant(QVariantList{
            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(), 5e-324, 0.1, -0.0});
        // 70,000 needs more than two bytes.
        QTest::newRow("uid") << QVariant(QVariantMap{{QStringLiteral("ref"), QVariant::fromValue(Uid{70000})}});
        // These types are not canonical plist types; the readers return their normalized forms,
        // which is why roundTrip compares against normalized(value).
        QTest::newRow("wider types") << QVariant(QVariantHash{
            {QStringLiteral("int"), 7}, {QStringLiteral("float"), 0.5f},
            {QStringLiteral("strings"), QStringList{QStringLiteral("a"), QString()}}});
        QVariantList distinct;
        for (int i = 0; i < 300; ++i)
            distinct.append(QString::number(i));
        // 300 strings plus the array make 301 objects, more than one-byte references can name.
        QTest::newRow("two-byte references") << QVariant(distinct);
        // The initial list and maxDepth - 1 wrappings give exactly maxDepth nested lists, the
        // deepest that must still be accepted.
        QVariant deep = QVariantList{QStringLiteral("bottom")};
        for (int i = 1; i < maxDepth; ++i)
            deep = QVariantList{deep};
        QTest::newRow("deepest nesting allowed") << deep;
        QTest::newRow("empty containers") << QVariant(QVariantMap{{QStringLiteral("d"), QVariantMap()},
                                                                  {QStringLiteral("a"), QVariantList()}});
    }

    void roundTrip()
    {
        QFETCH(QVariant, value);
        for (const Form form : {Form::Xml, Form::Binary}) {
            const QByteArray written = write(form, value);
            QVERIFY(!written.isEmpty());
            QVariant read;
            QString error;
            QVERIFY2(readAny(written, &read, &error), qPrintable(error));
            // Each form is written and read again on its own, so a writer defect cannot be hidden
            // by the matching reader of the other form.
            const QString diff = difference(read, normalized(value));
            QVERIFY2(diff.isEmpty(), qPrintable(diff));
        }
    }

    // The timestamp has a non-zero millisecond part, which a binary round trip must keep.
    void binaryKeepsMilliseconds()
    {
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(1709251198123, Qt::UTC);
        QVariant read;
        QVERIFY(readBinary(writeBinary(when), &read, nullptr));
        QCOMPARE(read.toDateTime(), when);
    }

    void readsXmlVariants_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("bare value, no prolog") << QByteArray("<string>x</string>") << QVariant(QStringLiteral("x"));
        QTest::newRow("comments and instructions")
            << QByteArray("<?xml version='1.0'?><!-- a --><plist version = '1.0' ><?pi x?><array><!-- b --><true/>"
                          "</array ></plist><!-- c -->\n")
            << QVariant(QVariantList{true});
        QTest::newRow("references and CDATA")
            << QByteArray("<plist><string>&lt;a&gt; &amp; &quot;&apos; &#233;&#x20AC; <![CDATA[<b>&amp;]]></string></plist>")
            << QVariant(QStringLiteral("<a> & \"' \u00e9\u20ac <b>&amp;"));
        // Literal CR LF and lone CR both become LF, while the &#13; reference survives as a real
        // CR.
        QTest::newRow("line ends normalised") << QByteArray("<plist><string>a\r\nb\rc&#13;</string></plist>")
                                              << QVariant(QStringLiteral("a\nb\nc\r"));
        // Self-closing and empty elements give an empty key, an empty string and empty data, and
        // true may be written with an explicit end tag.
        QTest::newRow("empty forms")
            << QByteArray("<plist><dict><key/><string/><key>d</key><data/><key>t</key><true></true></dict></plist>")
            << QVariant(QVariantMap{{QString(), QString()}, {QStringLiteral("d"), QByteArray()},
                                    {QStringLiteral("t"), true}});
        // Hexadecimal form, whitespace around the digits, and a value above the qint64 maximum
        // must all be accepted.
        QTest::newRow("integers") << QByteArray("<array><integer>0x1F</integer><integer> -42\n</integer>"
                                                "<integer>18446744073709551615</integer></array>")
                                  << QVariant(QVariantList{qint64(31), qint64(-42),
                                                           std::numeric_limits<quint64>::max()});
        QTest::newRow("reals") << QByteArray("<array><real>1e3</real><real>.5</real><real>-infinity</real></array>")
                               << QVariant(QVariantList{1000.0, 0.5, -std::numeric_limits<double>::infinity()});
        QTest::newRow("base64 across lines") << QByteArray("<data>\n\tAAEC\n\tAw==\n</data>")
                                             << QVariant(QByteArray("\x00\x01\x02\x03", 4));
        // A date with only year and month reads as the first day of that month at midnight UTC.
        QTest::newRow("reduced date") << QByteArray("<date>2024-02Z</date>")
                                      << QVariant(QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::UTC));
        // A dict whose only key is CF$UID reads as a Uid, not as a map.
        QTest::newRow("CF$UID dict") << QByteArray("<dict><key>CF$UID</key><integer>5</integer></dict>")
                                     << QVariant::fromValue(Uid{5});
        // The declared encoding is honoured: a single byte E9 in Latin-1 becomes é.
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><string>\xe9</string>")
            << QVariant(QStringLiteral("\u00e9"));
        // WriteBom puts a byte order mark first, so the reader must take the encoding from it
        // before parsing.
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16 with byte order mark")
            << QByteArray(utf16.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><string>\u00e9</string>")))
            << QVariant(QStringLiteral("\u00e9"));
    }

    void readsXmlVariants()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QVariant, expected);
        QVariant value;
        QString error;
        QVERIFY2(readXml(xml, &value, &error), qPrintable(error));
        const QString diff = difference(value, expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // Each row pairs broken input with a phrase its error text must contain; an empty phrase
    // accepts any message, since every string contains the empty string.
    void hostileInputFailsCleanly_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("reason");

        const QByteArray sampleXml = plisttest::fixture(QStringLiteral("sample.xml"));
        QTest::newRow("truncated xml") << sampleXml.left(sampleXml.size() / 2) << QStringLiteral("unterminated");
        // Both entity rows are refused for having an internal subset at all, so no entity is ever
        // defined or expanded.
        QTest::newRow("entity expansion")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;"
                          "&a;&a;&a;&a;\">]><plist><string>&b;</string></plist>")
            << QStringLiteral("internal subset");
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><plist><string>&x;</string></plist>")
            << QStringLiteral("internal subset");
        // Only predefined entities are known; an undeclared one fails rather than being kept as
        // text.
        QTest::newRow("undeclared entity") << QByteArray("<plist><string>&nbsp;</string></plist>")
                                           << QStringLiteral("not supported");
        // maxDepth + 1 arrays sit inside the plist element, one level past the limit that
        // roundTrip shows is still accepted.
        QTest::newRow("nesting too deep") << nestedXml(maxDepth + 1) << QStringLiteral("nested deeper");
        QTest::newRow("mismatched end tag") << QByteArray("<plist><array></dict></plist>") << QStringLiteral("expected </array>");
        QTest::newRow("key without value") << QByteArray("<dict><key>a</key></dict>") << QStringLiteral("without a value");
        QTest::newRow("text in dict") << QByteArray("<dict>loose<key>a</key><true/></dict>") << QStringLiteral("expected <key>");
        QTest::newRow("unknown element") << QByteArray("<plist><color>red</color></plist>") << QStringLiteral("unknown element");
        QTest::newRow("element inside string") << QByteArray("<string>a<b/></string>") << QStringLiteral("inside <string>");
        QTest::newRow("two roots") << QByteArray("<true/><false/>") << QStringLiteral("after the root");
        QTest::newRow("empty document") << QByteArray("  ") << QStringLiteral("no root");
        QTest::newRow("invalid UTF-8") << QByteArray("<string>\xc3\x28</string>") << QStringLiteral("UTF-8");
        QTest::newRow("integer with letters") << QByteArray("<integer>12abc</integer>") << QStringLiteral("<integer>");
        QTest::newRow("integer overflow") << QByteArray("<integer>99999999999999999999</integer>") << QStringLiteral("<integer>");
        QTest::newRow("impossible date") << QByteArray("<date>2024-13-01T00:00:00Z</date>") << QStringLiteral("<date>");
        QTest::newRow("bad base64") << QByteArray("<data>A*B=</data>") << QStringLiteral("<data>");
        QTest::newRow("reference to NUL") << QByteArray("<string>&#0;</string>") << QStringLiteral("character reference");
        QTest::newRow("reference to a surrogate") << QByteArray("<string>&#xD800;</string>") << QStringLiteral("character reference");

        const QByteArray sampleBinary = plisttest::fixture(QStringLiteral("sample.bplist"));
        const QByteArray trueObject = bytes({0x09});
        // Cutting the last nine bytes leaves the trailer incomplete, so the phrase is left empty.
        QTest::newRow("truncated binary") << sampleBinary.left(sampleBinary.size() - 9) << QString();
        QTest::newRow("header only") << QByteArray("bplist00") << QStringLiteral("truncated");
        // Forty zero bytes are appended so the file is long enough for a trailer and only the
        // version can be the reason.
        QTest::newRow("other binary version") << QByteArray("bplist15").append(40, '\0') << QStringLiteral("version");
        QTest::newRow("array containing itself") << Bplist{{bytes({0xA1, 0x00})}}.bytes() << QStringLiteral("cycle");
        QTest::newRow("arrays containing each other")
            << Bplist{{bytes({0xA1, 0x01}), bytes({0xA2, 0x02, 0x00}), trueObject}}.bytes() << QStringLiteral("cycle");
        QTest::newRow("huge array count")
            << Bplist{{bytes({0xAF, 0x13, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}}.bytes()
            << QStringLiteral("larger than the file");
        QTest::newRow("huge string length")
            << Bplist{{bytes({0x5F, 0x13, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0})}}.bytes()
            << QStringLiteral("longer than the file");
        QTest::newRow("string past the offset table")
            << Bplist{{bytes({0x5E, 'a', 'b'})}}.bytes() << QStringLiteral("longer than the file");
        QTest::newRow("reference outside the table") << Bplist{{bytes({0xA1, 0x07})}}.bytes()
                                                     << QStringLiteral("outside the object table");
        // In the one-object file the offset table starts at byte 9; overwriting it with F0 points
        // the only object far past the end.
        QTest::newRow("offset outside the objects")
            << [] { QByteArray b = Bplist{{bytes({0x09})}}.bytes(); b[9] = char(0xF0); return b; }()
            << QStringLiteral("offset outside");
        // The positional fields are objects, top, refSize, offsetSize and objectCount; a claimed
        // count of 2^62 cannot fit in the file.
        QTest::newRow("object count beyond the file")
            << Bplist{{trueObject}, 0, 1, 1, quint64(1) << 62}.bytes() << QStringLiteral("does not fit");
        // The count is left unset and only the table offset is overridden, to 2^40.
        QTest::newRow("offset table beyond the file")
            << Bplist{{trueObject}, 0, 1, 1, {}, quint64(1) << 40}.bytes() << QStringLiteral("outside the file");
        QTest::newRow("reference size 0") << Bplist{{trueObject}, 0, 0}.bytes() << QStringLiteral("size");
        // Offsets nine bytes wide are refused even though appendBigEndian can write them.
        QTest::newRow("offset size 9") << Bplist{{trueObject}, 0, 1, 9}.bytes() << QStringLiteral("size");
        // The top index 3 names an object that does not exist, since the list holds only one.
        QTest::newRow("top object outside") << Bplist{{trueObject}, 3}.bytes() << QStringLiteral("top object");
        QTest::newRow("non-string dictionary key")
            << Bplist{{bytes({0xD1, 0x01, 0x01}), bytes({0x10, 0x05})}}.bytes() << QStringLiteral("not a string");
        QTest::newRow("integer beyond 64 bits")
            << Bplist{{bytes({0x14, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0})}}.bytes()
            << QStringLiteral("beyond 64 bits");
        QTest::newRow("null object") << Bplist{{bytes({0x00})}}.bytes() << QStringLiteral("unsupported");
        // Each of maxDepth + 1 arrays refers to the object after it, and a true object ends the
        // chain, so the nesting goes one level past the limit. Two-byte references are used so
        // indexes above 255 can be written.
        Bplist deep;
        deep.refSize = 2;
        deep.offsetSize = 2;
        for (int i = 0; i <= maxDepth; ++i) {
            deep.objects.append(bytes({0xA1}));
            appendBigEndian(deep.objects.last(), quint64(i + 1), 2);
        }
        deep.objects.append(trueObject);
        QTest::newRow("nesting too deep (binary)") << deep.bytes() << QStringLiteral("nested deeper");
        // Each array holds the next one twice: 2^60 leaves if expanded.
        Bplist shared;
        for (int i = 0; i < 60; ++i)
            shared.objects.append(bytes({0xA2, i + 1, i + 1}));
        shared.objects.append(trueObject);
        QTest::newRow("exponential sharing") << shared.bytes() << QStringLiteral("expand");
    }

    void hostileInputFailsCleanly()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, reason);
        QVariant value;
        QString error;
        QVERIFY(!readAny(input, &value, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // A failed read must not leave a partial value behind.
        QVERIFY(!value.isValid());
    }

    void writersRefuseValuesWithoutPlistForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("point") << QVariant(QPoint(1, 2));
        // A null QVariant has no plist form either.
        QTest::newRow("null") << QVariant();
        QTest::newRow("invalid date inside") << QVariant(QVariantMap{{QStringLiteral("d"), QDateTime()}});
        // The readers refuse such a date, so a file holding one could not be read back.
        QTest::newRow("date after the year 9999") << QVariant(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC));
        // QDate has no year 0, so year -1 is the year just before year 1.
        QTest::newRow("date before the year 1") << QVariant(QDateTime(QDate(-1, 12, 31), QTime(0, 0), Qt::UTC));
        // The loop wraps maxDepth + 2 times around an empty list, which goes past the depth limit.
        QVariant tooDeep = QVariantList();
        for (int i = 0; i <= maxDepth + 1; ++i)
            tooDeep = QVariantList{tooDeep};
        QTest::newRow("too deep") << tooDeep;
    }

    void writersRefuseValuesWithoutPlistForm()
    {
        QFETCH(QVariant, value);
        // Writers report refusal with an empty result, and normalized with an invalid QVariant.
        QVERIFY(writeXml(value).isEmpty());
        QVERIFY(writeBinary(value).isEmpty());
        QVERIFY(!normalized(value).isValid());
    }

    // Equal texts and data are stored once; read back, every reference must share that one copy (within the
    // bound on what shared references may expand to), or reading would take the expanded size in memory.
    void sharedTextAndDataAreHeldOnce_data()
    {
        // Each row is one object whose payload is 16,384 bytes, or 16,384 two-byte units for
        // UTF-16, put into a file by the test below.
        QTest::addColumn<QByteArray>("object");
        QTest::newRow("ASCII text") << QByteArray(1, char(0x5F)) + bytes({0x12, 0x00, 0x00, 0x40, 0x00})
                                              + QByteArray(16384, 'a');
        QTest::newRow("UTF-16 text") << QByteArray(1, char(0x6F)) + bytes({0x12, 0x00, 0x00, 0x40, 0x00})
                                               + QByteArray(2 * 16384, 'b');
        QTest::newRow("data") << QByteArray(1, char(0x4F)) + bytes({0x12, 0x00, 0x00, 0x40, 0x00})
                                        + QByteArray(16384, 'c');
    }

    void sharedTextAndDataAreHeldOnce()
    {
        QFETCH(QByteArray, object);
        // An array whose 256 references all name object 1, the long object of the row.
        QByteArray array = bytes({0xAF, 0x11, 0x01, 0x00});
        for (int i = 0; i < 256; ++i)
            array.append(char(1));
        Bplist shared{{array, object}};
        // The 8-byte header and the 260-byte array put object 1 at offset 268, past what a
        // one-byte offset can hold.
        shared.offsetSize = 4;
        QVariant value;
        QString error;
        QVERIFY2(readBinary(shared.bytes(), &value, &error), qPrintable(error));
        const QVariantList list = value.toList();
        QCOMPARE(list.size(), 256);
        // Yields the address of the payload buffer. QString and QByteArray copies share their data
        // implicitly, so equal addresses mean one buffer serves both elements.
        const auto payload = [](const QVariant &v) {
            return v.typeId() == QMetaType::QString ? static_cast<const void *>(v.toString().constData())
                                                    : static_cast<const void *>(v.toByteArray().constData());
        };
        QCOMPARE(payload(list.first()), payload(list.last()));
    }

    // Shared references are weighed by what they expand to in bytes, not by how many there are: a small file
    // whose keys all name one long text is refused, files that share short values as every writer does still read.
    void sharedReferencesAreBoundedByTheirSize_data()
    {
        QTest::addColumn<QByteArray>("input");
        // An invalid expected value means the input must be refused, unless entries is non-zero;
        // then it is read but not compared.
        QTest::addColumn<QVariant>("expected"); // invalid: refused
        QTest::addColumn<int>("entries");

        // 4,000 references to a 1 MB text would expand to about 4 GB.
        QTest::newRow("4,000 keys naming one 1 MB text")
            << plisttest::sharedTextPlist(4000, 1 << 20) << QVariant() << 0;
        // Even 1 KB texts add up: 60,000 references come to about 61 MB.
        QTest::newRow("60,000 keys naming one 1 KB text")
            << plisttest::sharedTextPlist(60000, 1 << 10) << QVariant() << 0;
        // 4,000 references to 100 bytes expand to only 400,000 bytes and must still be read.
        QTest::newRow("4,000 keys naming one short text")
            << plisttest::sharedTextPlist(4000, 100) << QVariant() << 4000;
        QVariantList records;
        const QStringList states{QStringLiteral("open"), QStringLiteral("paid"), QStringLiteral("overdue")};
        // 10,000 records with 20 keys each, many with equal values; the writer shares these, so
        // the file holds many references to the same objects and must still be read.
        for (int i = 0; i < 10000; ++i) {
            QVariantMap record{{QStringLiteral("class"), QStringLiteral("Invoice")},
                               {QStringLiteral("state"), states.at(i % 3)},
                               {QStringLiteral("number"), QStringLiteral("R-%1").arg(i)},
                               {QStringLiteral("clientName"), QStringLiteral("Muster GmbH")},
                               {QStringLiteral("address"), QStringLiteral("Hauptstrasse 1\n10115 Berlin")},
                               {QStringLiteral("dAtEaTtr:invoiceDate"), 7.3e8 + i},
                               {QStringLiteral("taxPercent"), qint64(19)},
                               {QStringLiteral("paid"), i % 2 == 0}};
            for (int k = 0; k < 12; ++k)
                record.insert(QStringLiteral("unusedAttribute%1").arg(k), qint64(0));
            records.append(record);
        }
        QTest::newRow("10,000 records sharing keys and values") << writeBinary(records) << QVariant(records) << 10000;
    }

    void sharedReferencesAreBoundedByTheirSize()
    {
        QFETCH(QByteArray, input);
        QFETCH(QVariant, expected);
        QFETCH(int, entries);
        QVariant value;
        QString error;
        const bool read = readBinary(input, &value, &error);
        // Rows with zero entries must be refused, with the specific phrase about expansion.
        if (!entries) {
            QVERIFY(!read);
            QVERIFY2(error.contains(QStringLiteral("expand far beyond the file")), qPrintable(error));
            return;
        }
        QVERIFY2(read, qPrintable(error));
        // The top-level value is a map in the sharedTextPlist rows and a list in the records row,
        // so its size is taken from whichever it is.
        QCOMPARE(value.typeId() == QMetaType::QVariantMap ? value.toMap().size() : value.toList().size(), entries);
        if (expected.isValid())
            QVERIFY(difference(value, expected).isEmpty());
    }

    // A write into a missing directory fails and names the path. Replacing longer content with
    // "new" leaves exactly "new", and the directory afterwards holds only the target file, with no
    // temporary file left beside it.
    void fileWriteReportsFailureAndReplacesWhole()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!writeFileAtomically(dir.filePath(QStringLiteral("missing/list.plist")), "new", &error));
        QVERIFY2(error.contains(QStringLiteral("missing/list.plist")), qPrintable(error));
        const QString path = dir.filePath(QStringLiteral("list.plist"));
        QVERIFY(writeFileAtomically(path, "a longer old content", nullptr));
        QVERIFY(writeFileAtomically(path, "new", &error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("list.plist")});
    }
};

// Supplies a main that runs every private slot without creating a GUI application object.
QTEST_GUILESS_MAIN(TestPlist)
#include "tst_plist.moc"
