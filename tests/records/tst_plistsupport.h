/*
 * Test helpers shared by the property-list and keyed-archive tests. They load fixture files, build
 * the reference sample value and compare decoded values with a path to the first mismatch. They
 * also assemble a small binary property list whose references all share one text, and run the
 * Python fixture script. The sample has to stay in step with the script's sample(), since the
 * tests compare the two.
 */
#pragma once

// Shared by the property-list and keyed-archive tests: the fixture sample and the bridge to Python's plistlib.

#include "records/plist/plistvalue.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QVariant>

#include <cmath>

namespace plisttest {

// Fixture files live under the build-time KEFT_TEST_DATA directory, so the name is joined directly
// onto that path.
inline QString fixturePath(const QString &name)
{
    return QStringLiteral(KEFT_TEST_DATA "/records/plist/") + name;
}

// A missing or unreadable file yields an empty array rather than an error, so the failure shows up
// in the caller's later comparison.
inline QByteArray fixture(const QString &name)
{
    QFile file(fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same value as sample() in plistfixtures.py.
inline QVariantMap sample()
{
    // All 256 byte values in ascending order, so the data entry covers every possible byte.
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(char(i));
    QVariantList many;
    for (qint64 i = 0; i < 20; ++i)
        many.append(i);
    return {
        {QStringLiteral("string"), QStringLiteral("Rechnung für Müller & Söhne <GmbH>")},
        {QStringLiteral("emoji"), QStringLiteral("Paid \U0001F4B6 \u2713")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("long"), QString(300, QLatin1Char('x'))},
        {QStringLiteral("integer"), qint64(42)},
        {QStringLiteral("negative"), qint64(-7)},
        {QStringLiteral("byte"), qint64(255)},
        {QStringLiteral("short"), qint64(65535)},
        {QStringLiteral("word"), qint64(1) << 32},
        {QStringLiteral("max"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("unsigned"), std::numeric_limits<quint64>::max()},
        {QStringLiteral("real"), 19.25},
        {QStringLiteral("third"), 1.0 / 3.0},
        {QStringLiteral("true"), true},
        {QStringLiteral("false"), false},
        {QStringLiteral("date"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC)},
        {QStringLiteral("data"), everyByte},
        {QStringLiteral("emptyData"), QByteArray()},
        {QStringLiteral("array"),
         QVariantList{qint64(1), QStringLiteral("two"), 3.5, QVariantList(), QVariantMap()}},
        {QStringLiteral("many"), many},
        {QStringLiteral("nested"),
         QVariantMap{{QStringLiteral("level1"),
                      QVariantMap{{QStringLiteral("level2"),
                                   QVariantMap{{QStringLiteral("level3"), QVariantList{QStringLiteral("deep")}}}}}}}},
        {QStringLiteral("update_1.3"), true},
    };
}

// The first difference between two decoded values, with its path, type included; empty when equal.
inline QString difference(const QVariant &actual, const QVariant &expected, const QString &path = QStringLiteral("/"))
{
    // The type is compared before the value, so a qint64 that equals an int is still reported as a
    // mismatch.
    if (actual.typeId() != expected.typeId())
        return QStringLiteral("%1: type %2, expected %3").arg(path, QLatin1String(actual.typeName()),
                                                             QLatin1String(expected.typeName()));
    if (actual.typeId() == QMetaType::QVariantMap) {
        const QVariantMap a = actual.toMap();
        const QVariantMap e = expected.toMap();
        // QVariantMap keys come back sorted, so this compares the two key sets regardless of
        // insertion order.
        if (a.keys() != e.keys())
            return QStringLiteral("%1: keys %2, expected %3")
                .arg(path, a.keys().join(QLatin1Char(',')), e.keys().join(QLatin1Char(',')));
        // Child paths extend the parent's, e.g. "/nested/level1/", so the message names exactly
        // where the values part.
        for (auto it = e.cbegin(); it != e.cend(); ++it)
            if (QString d = difference(a.value(it.key()), it.value(), path + it.key() + QLatin1Char('/')); !d.isEmpty())
                return d;
        return {};
    }
    if (actual.typeId() == QMetaType::QVariantList) {
        const QVariantList a = actual.toList();
        const QVariantList e = expected.toList();
        if (a.size() != e.size())
            return QStringLiteral("%1: %2 items, expected %3").arg(path).arg(a.size()).arg(e.size());
        for (qsizetype i = 0; i < e.size(); ++i)
            if (QString d = difference(a.at(i), e.at(i), path + QString::number(i) + QLatin1Char('/')); !d.isEmpty())
                return d;
        return {};
    }
    // NaN never compares equal to itself, so two NaN doubles are accepted here before the general
    // inequality test.
    if (actual.typeId() == QMetaType::Double && std::isnan(actual.toDouble()) && std::isnan(expected.toDouble()))
        return {};
    if (actual != expected)
        return QStringLiteral("%1: %2, expected %3").arg(path, actual.toString(), expected.toString());
    return {};
}

// A binary property list of one dictionary whose `keys` keys ("k00000", ...) all reference one ASCII text of
// `textBytes` characters: hardly larger than the text, yet keys × text once every reference is a copy.
inline QByteArray sharedTextPlist(int keys, int textBytes)
{
    // Writes n most significant byte first in exactly width bytes; e.g. 0x0102 with width 2
    // appends 0x01, 0x02. Higher bytes are dropped, and references are two bytes wide, so keys
    // must stay below 65535.
    const auto appendUInt = [](QByteArray &out, quint64 n, int width) {
        for (int i = width - 1; i >= 0; --i)
            out.append(char((n >> (8 * i)) & 0xFF));
    };
    const quint64 text = quint64(keys) + 1; // objects: the dictionary, the keys, the text
    QByteArray out("bplist00");
    // The dictionary's offset is recorded first, which makes it object 0, the top object written
    // as 0 at the end.
    QList<quint64> offsets{quint64(out.size())};
    out.append(char(0xDF)).append(char(0x11));
    appendUInt(out, quint64(keys), 2);
    for (int i = 0; i < keys; ++i)
        appendUInt(out, quint64(i) + 1, 2);
    for (int i = 0; i < keys; ++i)
        appendUInt(out, text, 2);
    for (int i = 0; i < keys; ++i) {
        offsets.append(quint64(out.size()));
        // Every key is "k" plus five zero-padded digits, so all key objects are the same size.
        out.append(char(0x56)).append(QStringLiteral("k%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1());
    }
    offsets.append(quint64(out.size()));
    out.append(char(0x5F)).append(char(0x12));
    appendUInt(out, quint64(textBytes), 4);
    out.append(QByteArray(textBytes, 'x'));
    // For keys 2 and textBytes 3, the objects start at 8, 20, 27 and 34, and the offset table
    // starts at 43.
    const quint64 table = quint64(out.size());
    for (const quint64 offset : offsets)
        appendUInt(out, offset, 4);
    // The 4 and 2 equal the widths used above for the offset table and for object references.
    out.append(QByteArray(6, '\0')).append(char(4)).append(char(2));
    appendUInt(out, quint64(offsets.size()), 8);
    appendUInt(out, 0, 8);
    appendUInt(out, table, 8);
    return out;
}

// Runs plistfixtures.py with the arguments; returns its exit code (-1 when Python could not run) and output.
inline int runFixtureScript(const QStringList &arguments, QString *output)
{
    QProcess process;
    // Merging the channels puts Python's error messages into the returned output too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("python3"), QStringList{fixturePath(QStringLiteral("plistfixtures.py"))} + arguments);
    // A failed start, a run over two minutes or a crash all return -1, with QProcess's error text
    // as the output.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        *output = process.errorString();
        return -1;
    }
    *output = QString::fromUtf8(process.readAll());
    return process.exitCode();
}

} // namespace plisttest
