// The table of settings keys: one name per setting, spelt as the settings file has always spelt it, and typed
// reads that give the table's default while a key is absent and the lenient read of its type otherwise.

#include "records/settings/settingkeys.h"
#include "records/settings/userdefaults.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace keft;

namespace {

// A value of each type that differs from any default in the table.
template <typename T>
T sample();
template <>
bool sample() { return true; }
template <>
qint64 sample() { return -42; }
template <>
double sample() { return 0.19; }
template <>
QString sample() { return QStringLiteral("Müller & Söhne"); }
template <>
QDateTime sample() { return QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC); }
template <>
QByteArray sample() { return QByteArray("\x00\x01\xff", 3); }

// What the untyped read of the setting's type gives for `key`.
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<bool> &)
{
    return defaults.boolean(key);
}
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<qint64> &)
{
    return defaults.integer(key);
}
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<double> &)
{
    return defaults.real(key);
}
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<QString> &)
{
    return defaults.string(key);
}
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<QDateTime> &)
{
    return defaults.date(key);
}
QVariant untypedRead(const UserDefaults &defaults, const QString &key, const Setting<QByteArray> &)
{
    return defaults.data(key);
}

// Settings outside the table whose defaults are not a type's empty value, so that a read which ignored the
// table's default would show.
constexpr Setting<bool> kOn{"testOn", true};
constexpr Setting<qint64> kSeven{"testSeven", 7};
constexpr Setting<double> kRate{"testRate", 0.25};
constexpr Setting<QString> kText{"testText", "fallback"};

} // namespace

class TestSettingKeys : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString freshPath() { return m_dir.filePath(QStringLiteral("settings%1.plist").arg(++m_files)); }

private slots:
    void everyNameIsUniqueAndAValidKey()
    {
        QSet<QString> names;
        int count = 0;
        forEachSetting([&](const auto &setting) {
            const QString name = setting.key();
            QVERIFY2(!name.isEmpty() && !name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/')),
                     qPrintable(name));
            QVERIFY2(!names.contains(name), qPrintable(QStringLiteral("%1 is in the table twice").arg(name)));
            names.insert(name);
            ++count;
        });
        QCOMPARE(names.size(), count);
    }

    // The names the settings file has always had, where the code's name has to differ from it or is easily
    // "corrected".
    void storedNamesAreKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("dotted") << setting::is20MigrationDone.key() << QStringLiteral("is2.0MigrationDone");
        QTest::newRow("underscore and dot")
            << setting::loadEvoiceAlert01.key() << QStringLiteral("loadEvoiceAlert_0.1");
        QTest::newRow("update") << setting::updatePelvo04.key() << QStringLiteral("update_Pelvo_0.4");
        QTest::newRow("odd spelling") << setting::justMigratedFrommFree.key() << QStringLiteral("justMigratedFrommFree");
        QTest::newRow("lower-case i") << setting::isiCloudAvailable.key() << QStringLiteral("isiCloudAvailable");
        QTest::newRow("upper-case I") << setting::isICloudAllowed.key() << QStringLiteral("isICloudAllowed");
        QTest::newRow("capital S") << setting::SUSkippedVersion.key() << QStringLiteral("SUSkippedVersion");
        QTest::newRow("tax 1 enabled") << setting::taxEnabled(1).key() << QStringLiteral("tax1Enabled");
        QTest::newRow("tax 3 enabled") << setting::taxEnabled(3).key() << QStringLiteral("tax3Enabled");
        QTest::newRow("tax 2 title") << setting::taxTitle(2).key() << QStringLiteral("tax2Title");
        QTest::newRow("tax 1 rate") << setting::taxRate(1).key() << QStringLiteral("tax1Rate");
        QTest::newRow("tax 3 rate") << setting::taxRate(3).key() << QStringLiteral("tax3Rate");
        QTest::newRow("tax 2 compound") << setting::taxIsCompound(2).key() << QStringLiteral("tax2IsCompound");
        QTest::newRow("tax 3 compound") << setting::taxIsCompound(3).key() << QStringLiteral("tax3IsCompound");
    }

    void storedNamesAreKept()
    {
        QFETCH(QString, name);
        QTEST(name, "stored");
    }

    // Every setting of the table: absent, the table's default; written, what was written, also after the file
    // is read again.
    void everySettingReadsItsDefaultAndThenItsValue()
    {
        const QString path = freshPath();
        {
            UserDefaults defaults(path);
            forEachSetting([&](const auto &setting) {
                using T = decltype(setting.defaultValue());
                QVERIFY2(!defaults.contains(setting), setting.name);
                QCOMPARE(defaults.value(setting), setting.defaultValue());
                QCOMPARE(QVariant(defaults.value(setting)), untypedRead(defaults, setting.key(), setting));
                defaults.set(setting, sample<T>());
                QVERIFY2(defaults.value(setting) == sample<T>(), setting.name);
            });
            QVERIFY(defaults.synchronize());
        }
        UserDefaults reread(path);
        forEachSetting([&](const auto &setting) {
            using T = decltype(setting.defaultValue());
            QVERIFY2(reread.value(setting) == sample<T>(), setting.name);
            reread.remove(setting);
            QVERIFY2(reread.value(setting) == setting.defaultValue(), setting.name);
        });
    }

    // A default that is not the type's empty value: given while the key is absent, not once a value (even an
    // empty one) or a registered default is there.
    void defaultOnlyWhileAbsent()
    {
        UserDefaults defaults(freshPath());
        QCOMPARE(defaults.value(kOn), true);
        QCOMPARE(defaults.value(kSeven), qint64(7));
        QCOMPARE(defaults.value(kRate), 0.25);
        QCOMPARE(defaults.value(kText), QStringLiteral("fallback"));
        defaults.registerDefaults({{kSeven.key(), qint64(3)}});
        QCOMPARE(defaults.value(kSeven), qint64(3));
        defaults.set(kOn, false);
        defaults.set(kSeven, 0);
        defaults.set(kRate, 0.0);
        defaults.set(kText, QString());
        QCOMPARE(defaults.value(kOn), false);
        QCOMPARE(defaults.value(kSeven), qint64(0));
        QCOMPARE(defaults.value(kRate), 0.0);
        QCOMPARE(defaults.value(kText), QString());
        defaults.remove(kSeven);
        QCOMPARE(defaults.value(kSeven), qint64(3));
    }

    // A stored value of another type is read leniently, exactly as the untyped read of the setting's type reads
    // it.
    void typedReadIsTheLenientRead_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("YES") << QVariant(QStringLiteral("YES"));
        QTest::newRow("true text") << QVariant(QStringLiteral("true"));
        QTest::newRow("NO") << QVariant(QStringLiteral("NO"));
        QTest::newRow("integer text") << QVariant(QStringLiteral(" 12ab"));
        QTest::newRow("decimal text") << QVariant(QStringLiteral(" 2.25 EUR"));
        QTest::newRow("exponent text") << QVariant(QStringLiteral("1e3"));
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("integer") << QVariant(qint64(2));
        QTest::newRow("zero") << QVariant(qint64(0));
        QTest::newRow("real") << QVariant(0.5);
        QTest::newRow("false") << QVariant(false);
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("date") << QVariant(sample<QDateTime>());
        QTest::newRow("data") << QVariant(QByteArray("1"));
        QTest::newRow("array") << QVariant(QVariantList{1});
    }

    void typedReadIsTheLenientRead()
    {
        QFETCH(QVariant, stored);
        UserDefaults defaults(freshPath());
        const auto check = [&](const auto &setting) {
            defaults.setValue(setting.key(), stored);
            QCOMPARE(QVariant(defaults.value(setting)), untypedRead(defaults, setting.key(), setting));
        };
        check(kOn);
        check(kSeven);
        check(kRate);
        check(kText);
        check(setting::reportDateL);
        check(setting::prefsLogo);
    }
};

QTEST_GUILESS_MAIN(TestSettingKeys)
#include "tst_settingkeys.moc"
