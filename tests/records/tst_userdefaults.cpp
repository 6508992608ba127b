/*
 * Qt Test suite for keft::UserDefaults. It checks that values set through it come back from its
 * XML property-list file with their types, and how typed reads convert whatever form is stored. It
 * also checks that registered defaults sit under stored values without being written, and that
 * unreadable files are moved aside instead of overwritten. Each test works on its own path in one
 * shared temporary directory from freshPath. fileContents parses written files separately with
 * keft::plist::readXml, so file checks do not rely on UserDefaults reading back its own output.
 * Data-driven tests pair a _data slot that declares rows with a slot that fetches them.
 */
#include "tst_plistsupport.h"

#include "records/plist/plistvalue.h"
#include "records/plist/xmlplist.h"
#include "records/settings/userdefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using keft::UserDefaults;

class TestUserDefaults : public QObject {
    Q_OBJECT

private:
    // Shared by every test; QTemporaryDir removes it and all settings files when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    // Counter behind freshPath, so no two tests share a settings file.
    int m_files = 0;

    // Pre-increments, so the first call gives defaults1/settings.plist, the second
    // defaults2/settings.plist. The subdirectory is not created here.
    QString freshPath() { return m_dir.filePath(QStringLiteral("defaults%1/settings.plist").arg(++m_files)); }

    // A fresh settings file that holds `content`, as another program left it.
    QString fileHolding(const QByteArray &content)
    {
        const QString path = freshPath();
        // The defaultsN subdirectory does not exist yet, so it must be made before the file can be
        // opened.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A short write is treated like a failed open. qFatal ends the whole test run, not just
        // the current test.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Returns an empty map when the file is missing or cannot be opened.
    static QVariantMap fileContents(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QVariant root;
        QString error;
        // A parse error only warns; root stays invalid and toMap() then gives an empty map, which
        // the comparisons report as a mismatch.
        if (!keft::plist::readXml(file.readAll(), &root, &error))
            qWarning() << error;
        return root.toMap();
    }

private slots:
    void typedValuesSurviveTheFile()
    {
        const QString path = freshPath();
        // A leap day just before midnight, in UTC, with seconds, so any time-zone shift or lost
        // seconds shows up in the round trip.
        const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC);
        const QVariantMap nested{{QStringLiteral("a"), qint64(1)}, {QStringLiteral("b"), QVariantList{true, 2.5}}};
        {
            UserDefaults defaults(path);
            // Umlauts need UTF-8, and & and < must be escaped in XML.
            defaults.setValue(QStringLiteral("text"), QStringLiteral("Müller & Söhne <GmbH>"));
            defaults.setValue(QStringLiteral("count"), 42);
            // The largest qint64 catches any narrowing to int or passing through double on the way
            // to the file.
            defaults.setValue(QStringLiteral("selectedDesign"), std::numeric_limits<qint64>::max());
            defaults.setValue(QStringLiteral("rate"), 19.5);
            defaults.setValue(QStringLiteral("flag"), true);
            defaults.setValue(QStringLiteral("when"), when);
            // The length is given explicitly because the literal starts with a zero byte; 0xff
            // checks that bytes are not treated as text.
            defaults.setValue(QStringLiteral("blob"), QByteArray("\x00\x01\xff", 3));
            defaults.setValue(QStringLiteral("nested"), nested);
            defaults.setValue(QStringLiteral("list"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
            QString error;
            // The inner scope ends right after, destroying this instance, so the read below comes
            // only from the file.
            QVERIFY2(defaults.synchronize(&error), qPrintable(error));
        }
        UserDefaults reread(path);
        QCOMPARE(reread.object(QStringLiteral("text")), QVariant(QStringLiteral("Müller & Söhne <GmbH>")));
        // An int was stored, but it comes back as LongLong, so integers are expected to widen to
        // qint64.
        QCOMPARE(reread.object(QStringLiteral("count")).typeId(), QMetaType::LongLong);
        QCOMPARE(reread.integer(QStringLiteral("count")), 42);
        QCOMPARE(reread.integer(QStringLiteral("selectedDesign")), std::numeric_limits<qint64>::max());
        QCOMPARE(reread.object(QStringLiteral("rate")).typeId(), QMetaType::Double);
        QCOMPARE(reread.real(QStringLiteral("rate")), 19.5);
        QCOMPARE(reread.object(QStringLiteral("flag")).typeId(), QMetaType::Bool);
        QCOMPARE(reread.date(QStringLiteral("when")), when);
        QCOMPARE(reread.data(QStringLiteral("blob")), QByteArray("\x00\x01\xff", 3));
        // The nested map uses qint64(1) so it compares equal to what the file yields.
        QCOMPARE(reread.dictionary(QStringLiteral("nested")), nested);
        QCOMPARE(reread.array(QStringLiteral("list")), (QVariantList{QStringLiteral("x"), QStringLiteral("y")}));
    }

    // Keys with dots and colons must stay single top-level keys, not be split into nested
    // dictionaries.
    void dottedKeysStayFlat()
    {
        const QString path = freshPath();
        const QStringList keys{QStringLiteral("update_1.3"), QStringLiteral("is2.0MigrationDone"),
                               QStringLiteral("SyntaxColoring:Comments"), QStringLiteral("a.b.c")};
        {
            UserDefaults defaults(path);
            for (const QString &key : keys)
                defaults.setValue(key, true);
            QVERIFY(defaults.synchronize());
        }
        QStringList sorted = keys;
        sorted.sort();
        // QVariantMap keeps keys sorted, so sorting the expected list lets the two compare
        // directly; a key split at its dots would give a different list.
        QCOMPARE(fileContents(path).keys(), sorted);
        UserDefaults reread(path);
        for (const QString &key : keys)
            QVERIFY2(reread.boolean(key), qPrintable(key));
    }

    // No synchronize call: the file must be written when the instance is destroyed at the end of
    // the inner scope.
    void writtenOnDestructionWithoutSynchronize()
    {
        const QString path = freshPath();
        {
            UserDefaults defaults(path);
            defaults.setValue(QStringLiteral("prefsName"), QStringLiteral("Zembrova"));
        }
        QCOMPARE(fileContents(path).value(QStringLiteral("prefsName")), QVariant(QStringLiteral("Zembrova")));
    }

    void readsFileWrittenByPlistlib()
    {
        // A fixture written by Python's plistlib, so reading does not depend on this program's own
        // writer.
        UserDefaults defaults(QStringLiteral(KEFT_TEST_DATA "/records/plist/defaults.plist"));
        QCOMPARE(defaults.string(QStringLiteral("prefsName")), QStringLiteral("Zembrova Ltd."));
        QCOMPARE(defaults.integer(QStringLiteral("invCounter")), 1041);
        QCOMPARE(defaults.real(QStringLiteral("tax1Percent")), 19.0);
        QVERIFY(defaults.boolean(QStringLiteral("update_1.3")));
        QVERIFY(!defaults.boolean(QStringLiteral("printBorderless")));
        QCOMPARE(defaults.date(QStringLiteral("lastBackup")), QDateTime(QDate(2023, 11, 5), QTime(8, 30), Qt::UTC));
        // Stored base64 in the file; the bytes are expected back decoded.
        QCOMPARE(defaults.data(QStringLiteral("logo")), QByteArray("\x89PNG\r\n", 6));
        QCOMPARE(defaults.array(QStringLiteral("recentTaxes")), (QVariantList{qint64(7), qint64(19)}));
    }

    // Both rows hold content the reader must refuse; reason is a fragment of the expected warning.
    void unreadableFileIsKeptAsideNotOverwritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut off") << QByteArray("<plist><dict><key>cut off") << QStringLiteral("unterminated");
        // Read, it would be written back as gigabytes of XML, and the next start would run out of memory.
        QTest::newRow("4,000 keys naming one 1 MB text")
            << plisttest::sharedTextPlist(4000, 1 << 20) << QStringLiteral("expand far beyond the file");
    }

    // After refusing the file, UserDefaults must start empty, warn once, save the original bytes
    // next to it, and then write normally.
    void unreadableFileIsKeptAsideNotOverwritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString path = fileHolding(content);
        // The reason is escaped because the pattern is built from it and it could contain regex
        // characters.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("%1.*moved it to").arg(QRegularExpression::escape(reason))));
        UserDefaults defaults(path);
        defaults.setValue(QStringLiteral("k"), 1);
        QString error;
        QVERIFY2(defaults.synchronize(&error), qPrintable(error));
        // Only the key set in this test survives, which shows nothing from the refused content was
        // carried over.
        QCOMPARE(fileContents(path), (QVariantMap{{QStringLiteral("k"), qint64(1)}}));
        // The refused bytes are expected under the same path with .unreadable appended, unchanged
        // byte for byte.
        QFile aside(path + QStringLiteral(".unreadable"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
    }

    // integer() on text skips leading spaces, reads an optional sign and digits, and stops at the
    // first other character. It clamps out-of-range values. Reals truncate toward zero, true gives
    // 1, and a date gives 0.
    void integerFromValue_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("text") << QVariant(QStringLiteral("1000")) << qint64(1000);
        QTest::newRow("leading space, trailing letters") << QVariant(QStringLiteral(" 12ab")) << qint64(12);
        QTest::newRow("no digits") << QVariant(QStringLiteral("x")) << qint64(0);
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << qint64(-3);
        QTest::newRow("plus sign") << QVariant(QStringLiteral("+7")) << qint64(7);
        QTest::newRow("decimal text") << QVariant(QStringLiteral("1.9")) << qint64(1);
        QTest::newRow("empty text") << QVariant(QString()) << qint64(0);
        // Twenty nines exceed qint64, so the expected value is the clamped maximum instead of a
        // wrapped number.
        QTest::newRow("text beyond range") << QVariant(QStringLiteral("99999999999999999999"))
                                           << std::numeric_limits<qint64>::max();
        QTest::newRow("real truncated") << QVariant(3.99) << qint64(3);
        QTest::newRow("negative real truncated") << QVariant(-3.99) << qint64(-3);
        QTest::newRow("huge real clamped") << QVariant(1e300) << std::numeric_limits<qint64>::max();
        QTest::newRow("true") << QVariant(true) << qint64(1);
        QTest::newRow("date") << QVariant(QDateTime::currentDateTimeUtc()) << qint64(0);
    }

    // Reads come from the in-memory value right after setValue; nothing is synchronized first.
    void integerFromValue()
    {
        QFETCH(QVariant, stored);
        QFETCH(qint64, expected);
        UserDefaults defaults(freshPath());
        defaults.setValue(QStringLiteral("key"), stored);
        QCOMPARE(defaults.integer(QStringLiteral("key")), expected);
    }

    void otherTypedReads_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<double>("real");
        QTest::addColumn<QString>("string");
        QTest::newRow("unset") << QVariant() << false << 0.0 << QString();
        QTest::newRow("YES") << QVariant(QStringLiteral("YES")) << true << 0.0 << QStringLiteral("YES");
        QTest::newRow("true text") << QVariant(QStringLiteral("true")) << true << 0.0 << QStringLiteral("true");
        QTest::newRow("NO") << QVariant(QStringLiteral("NO")) << false << 0.0 << QStringLiteral("NO");
        QTest::newRow("integer text") << QVariant(QStringLiteral("2")) << true << 2.0 << QStringLiteral("2");
        QTest::newRow("zero text") << QVariant(QStringLiteral("0")) << false << 0.0 << QStringLiteral("0");
        // real() reads a leading decimal number and ignores the rest, so " 2.25 EUR" gives 2.25.
        // boolean() is true because the leading integer 2 is non-zero.
        QTest::newRow("decimal text") << QVariant(QStringLiteral(" 2.25 EUR")) << true << 2.25
                                      << QStringLiteral(" 2.25 EUR");
        // A German decimal comma is not part of the number, in any locale.
        QTest::newRow("comma text") << QVariant(QStringLiteral("1,5")) << true << 1.0 << QStringLiteral("1,5");
        QTest::newRow("integer") << QVariant(42) << true << 42.0 << QStringLiteral("42");
        QTest::newRow("real") << QVariant(0.5) << true << 0.5 << QStringLiteral("0.5");
        // false as string() reads "0", though true/false never come from its text form.
        QTest::newRow("false") << QVariant(false) << false << 0.0 << QStringLiteral("0");
        // Byte data is not read as text: every typed read gives false, 0 or an empty string.
        QTest::newRow("data") << QVariant(QByteArray("1")) << false << 0.0 << QString();
    }

    void otherTypedReads()
    {
        QFETCH(QVariant, stored);
        UserDefaults defaults(freshPath());
        defaults.setValue(QStringLiteral("key"), stored);
        // QTEST compares against the current row's column of the given name.
        QTEST(defaults.boolean(QStringLiteral("key")), "boolean");
        QTEST(defaults.real(QStringLiteral("key")), "real");
        QTEST(defaults.string(QStringLiteral("key")), "string");
        // realSingle is expected to equal the double read narrowed to float, so no separate column
        // is needed.
        QFETCH(double, real);
        QCOMPARE(defaults.realSingle(QStringLiteral("key")), float(real));
    }

    // A flag as the settings file may hold it (written by this program, an earlier version or the user): text
    // reads as on for "yes" or "true" in any case or a non-zero leading integer, a number when it is not 0.
    void booleanReadOfStoredForms_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << QByteArray("<true/>") << true;
        QTest::newRow("false") << QByteArray("<false/>") << false;
        // Leading spaces and zeros and a minus sign still form a non-zero integer, so " 12", "07"
        // and "-1" read as on.
        for (const char *text : {"YES", "yes", "Yes", "yEs", "TRUE", "true", "True", "1", " 12", "-1", "07"})
            QTest::addRow("text %s", text) << QByteArray("<string>") + text + "</string>" << true;
        // "0.9" is off because its leading integer is 0. "Y", "on" and "yes please" are neither
        // exact words nor numbers.
        for (const char *text : {"NO", "no", "No", "FALSE", "false", "0", "0.9", "Y", "on", "yes please", ""})
            QTest::addRow("text \"%s\"", text) << QByteArray("<string>") + text + "</string>" << false;
        QTest::newRow("integer 1") << QByteArray("<integer>1</integer>") << true;
        QTest::newRow("integer -3") << QByteArray("<integer>-3</integer>") << true;
        QTest::newRow("integer 0") << QByteArray("<integer>0</integer>") << false;
        QTest::newRow("real 0.25") << QByteArray("<real>0.25</real>") << true;
        QTest::newRow("real 0") << QByteArray("<real>0.0</real>") << false;
        QTest::newRow("date") << QByteArray("<date>2023-11-05T08:30:00Z</date>") << false;
        QTest::newRow("data") << QByteArray("<data>MQ==</data>") << false;
    }

    void booleanReadOfStoredForms()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, on);
        // Each row's XML element is placed as the only value of a minimal plist dictionary under
        // printBorderless.
        const UserDefaults defaults(fileHolding("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                                                "<dict><key>printBorderless</key>" + stored + "</dict></plist>\n"));
        // The typed key keft::setting::printBorderless must see the same entry and give the same
        // boolean as the string-key reads.
        QVERIFY(defaults.contains(keft::setting::printBorderless));
        QCOMPARE(defaults.boolean(QStringLiteral("printBorderless")), on);
        QCOMPARE(defaults.value(keft::setting::printBorderless), on);
    }

    // registerDefaults adds a fallback layer: it answers reads and contains, but synchronize
    // writes only values set directly.
    void registeredDefaultsAreALayerNeverWritten()
    {
        const QString path = freshPath();
        UserDefaults defaults(path);
        defaults.registerDefaults({{QStringLiteral("SyntaxColoring:Tags"), QStringLiteral("blue")},
                                   {QStringLiteral("shared"), qint64(1)}});
        QCOMPARE(defaults.string(QStringLiteral("SyntaxColoring:Tags")), QStringLiteral("blue"));
        QVERIFY(defaults.contains(QStringLiteral("shared")));
        defaults.setValue(QStringLiteral("shared"), 2);
        QCOMPARE(defaults.integer(QStringLiteral("shared")), 2);
        // dictionaryRepresentation merges both layers, with the set value 2 hiding the registered
        // 1.
        QCOMPARE(defaults.dictionaryRepresentation(),
                 (QVariantMap{{QStringLiteral("SyntaxColoring:Tags"), QStringLiteral("blue")},
                              {QStringLiteral("shared"), qint64(2)}}));
        QVERIFY(defaults.synchronize());
        QCOMPARE(fileContents(path), (QVariantMap{{QStringLiteral("shared"), qint64(2)}}));
        defaults.remove(QStringLiteral("shared"));
        // Removing the set value reveals the registered 1 again, rather than giving 0.
        QCOMPARE(defaults.integer(QStringLiteral("shared")), 1);
        QVERIFY(!defaults.contains(QStringLiteral("never set")));
    }

    // Expected signals: setting 1 emits; qint64(1) equals the stored value and does not emit; 2
    // emits; the first remove emits and the second finds nothing. The merge emits once for k and
    // once for m, giving 5.
    void changedOnlyWhenTheValueDiffers()
    {
        UserDefaults defaults(freshPath());
        QSignalSpy spy(&defaults, &UserDefaults::changed);
        defaults.setValue(QStringLiteral("k"), 1);
        defaults.setValue(QStringLiteral("k"), qint64(1));
        defaults.setValue(QStringLiteral("k"), 2);
        defaults.remove(QStringLiteral("k"));
        defaults.remove(QStringLiteral("k"));
        defaults.merge({{QStringLiteral("k"), 3}, {QStringLiteral("m"), 4}});
        QCOMPARE(spy.count(), 5);
        // Index 3 is the merge's change of k and index 4 its new key m, so merge reports each key
        // that changed.
        QCOMPARE(spy.at(3).at(0).toString(), QStringLiteral("k"));
        QCOMPARE(spy.at(4).at(0).toString(), QStringLiteral("m"));
    }

    // Merge replaces keys it names, adds new ones and leaves all other keys as they are.
    void mergeOverwritesAndKeeps()
    {
        UserDefaults defaults(freshPath());
        defaults.setValue(QStringLiteral("keep"), QStringLiteral("old"));
        defaults.setValue(QStringLiteral("over"), QStringLiteral("old"));
        defaults.merge({{QStringLiteral("over"), QStringLiteral("new")}, {QStringLiteral("add"), true}});
        QCOMPARE(defaults.dictionaryRepresentation(),
                 (QVariantMap{{QStringLiteral("keep"), QStringLiteral("old")},
                              {QStringLiteral("over"), QStringLiteral("new")},
                              {QStringLiteral("add"), true}}));
    }

    // Neither a QPoint nor a five-digit year has a plist form, so both must be refused.
    void valueWithoutPlistFormIsRefusedAndFileStaysWritable_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("point") << QVariant(QPoint(1, 2));
        QTest::newRow("date after the year 9999") << QVariant(QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC));
    }

    void valueWithoutPlistFormIsRefusedAndFileStaysWritable()
    {
        QFETCH(QVariant, value);
        const QString path = freshPath();
        UserDefaults defaults(path);
        defaults.setValue(QStringLiteral("good"), 1);
        // Refusal is reported as a warning containing "cannot be stored", not as an error return.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be stored")));
        defaults.setValue(QStringLiteral("bad"), value);
        QVERIFY(!defaults.contains(QStringLiteral("bad")));
        QVERIFY(defaults.synchronize());
        // The refused value must not block saving; the file holds only the accepted key.
        QCOMPARE(fileContents(path), (QVariantMap{{QStringLiteral("good"), qint64(1)}}));
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
