/*
 * Keeps the user's settings in a property-list file through QSettings with a custom format, and
 * reads them back leniently. Before QSettings opens the file, the constructor moves an unreadable
 * file aside and makes the folder and file private. Each typed getter goes through object(), where
 * a stored value wins over a registered default, and the conversion helpers then turn whatever
 * type is there into the one asked for, or into zero or empty. Writes first normalise the value to
 * a property-list type and emit changed only when the effective value differs. synchronize flushes
 * to disk and turns QSettings' status into a message.
 */
#include "records/settings/userdefaults.h"

#include "records/helpers/inputfile.h"
#include "records/helpers/privatefiles.h"
#include "records/plist/decimaltext.h"
#include "records/plist/plistvalue.h"
#include "records/plist/plistfile.h"
#include "records/plist/xmlplist.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <charconv>
#include <cmath>
#include <limits>

namespace keft {

namespace {

// Only a dictionary at the root is accepted. On failure *map is left untouched, and error, when
// given, gets readAny's reason or the root-type message.
bool readDictionary(const QByteArray &bytes, QVariantMap *map, QString *error = nullptr)
{
    QVariant root;
    if (!plist::readAny(bytes, &root, error))
        return false;
    if (root.typeId() != QMetaType::QVariantMap) {
        if (error)
            *error = QStringLiteral("The property list is not a dictionary.");
        return false;
    }
    *map = root.toMap();
    return true;
}

bool readPlist(QIODevice &device, QSettings::SettingsMap &map)
{
    return readDictionary(device.readAll(), &map);
}

bool writePlist(QIODevice &device, const QSettings::SettingsMap &map)
{
    // An empty result from writeXml and a short write both return false, so QSettings treats the
    // sync as failed instead of as written.
    const QByteArray bytes = plist::writeXml(QVariant(map));
    return !bytes.isEmpty() && device.write(bytes) == bytes.size();
}

// Registered once per process; QSettings then writes through QSaveFile, so the file is replaced atomically.
QSettings::Format plistFormat()
{
    // Qt::CaseSensitive keeps keys that differ only by case as separate entries, as the property
    // list itself does.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("plist"), readPlist, writePlist, Qt::CaseSensitive);
    return format;
}

std::string_view skipLeadingSpace(const QByteArray &text)
{
    std::string_view s(text.constData(), std::size_t(text.size()));
    // Only ASCII space, tab, newline and carriage return are skipped. Any other leading character,
    // such as a non-breaking space, ends the number at once and gives 0.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    return s;
}

// The leading integer of a text, clamped to the 64-bit range: " 12ab" -> 12, "x" -> 0.
qint64 leadingInteger(const QString &text)
{
    // Characters that toLatin1 cannot represent become '?', which simply ends the digits.
    const QByteArray latin = text.toLatin1();
    std::string_view s = skipLeadingSpace(latin);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // 2^63 is the largest magnitude needed, since qint64 runs from -2^63 to 2^63 - 1.
    constexpr quint64 cap = quint64(1) << 63;
    quint64 magnitude = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            break;
        // Checking before multiplying keeps magnitude * 10 inside quint64, and once a value
        // reaches cap it stays there. For example, "99999999999999999999" saturates at cap.
        magnitude = magnitude > cap / 10 ? cap : std::min(cap, magnitude * 10 + quint64(c - '0'));
    }
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    if (negative)
        return magnitude > limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    // Positive overflow clamps, so "9223372036854775808" gives 9223372036854775807.
    return qint64(std::min(magnitude, limit));
}

double leadingReal(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    double value = 0;
    // A result of 0 or less from readLeadingDouble means nothing was read, and the text reads as
    // 0.0.
    return plist::readLeadingDouble(skipLeadingSpace(latin), &value) > 0 ? value : 0.0;
}

qint64 truncated(double value)
{
    // NaN reads as 0, and values at or beyond ±2^63 saturate, since converting an out-of-range
    // double to qint64 is undefined. 9223372036854775808.0 is exactly 2^63, which a double holds
    // exactly.
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    // The cast truncates toward zero: 2.9 gives 2, and -2.9 gives -2.
    return qint64(value);
}

QString realText(double value)
{
    char text[32];
    // Sixteen significant digits in general form, so 0.1 prints as "0.1" and not the
    // seventeen-digit form; 32 characters hold the longest such result, such as a negative value
    // with a three-digit exponent.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 16).ptr;
    return QString::fromLatin1(text, end - text);
}

// QSettings would overwrite a file it cannot read with the new keys alone and then report an error at every
// sync: such a file is moved aside, so its bytes are kept and the settings start afresh.
const QString &withUnreadableFileMovedAside(const QString &filePath)
{
    QFile file(filePath);
    QVariantMap ignored;
    QString reason;
    // The file is left where it is when it is missing or empty (size() gives 0 for both), cannot
    // be opened, or parses. Only a file that opens but does not parse is moved.
    if (file.size() == 0 || !file.open(QIODevice::ReadOnly) || readDictionary(file.readAll(), &ignored, &reason))
        return filePath;
    file.close();
    const QString aside = filePath + QStringLiteral(".unreadable");
    // An earlier .unreadable copy is removed so the rename can succeed. If the rename still fails,
    // nothing is logged and QSettings opens the same path.
    QFile::remove(aside);
    if (QFile::rename(filePath, aside))
        qWarning("UserDefaults: \"%s\" cannot be read (%s); moved it to \"%s\"", qPrintable(filePath),
                 qPrintable(reason), qPrintable(aside));
    return filePath;
}

// The settings hold the user's business details: their folder and file are the user's alone. QSettings would
// create both with the umask's wide modes, and keeps the mode of a file that is already there: one that an earlier
// version left readable to others is made the user's alone before it is written again.
const QString &withPrivateFile(const QString &filePath)
{
    if (!privatefiles::makeFolder(QFileInfo(filePath).absolutePath()))
        return filePath;
    privatefiles::createFile(filePath);
    // The private mode is applied only to a regular file, so a path that names something else is
    // left alone.
    if (QFileInfo(filePath).isFile())
        applyFileMode(filePath, FileMode::Private);
    return filePath;
}

// The lenient typed reads of a stored value; an invalid value (nothing stored) reads as zero or empty.
QString stringOf(const QVariant &value)
{
    // Booleans read as "1" or "0", and doubles go through realText, so a stored 2.5 reads as
    // "2.5"; dates, data, lists and dictionaries read as empty text.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::Double:
        return realText(value.toDouble());
    default:
        return {};
    }
}

qint64 integerOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        // Text reads as its leading integer, so "42 days" gives 42.
        return leadingInteger(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULongLong:
        // Unsigned values above qint64's maximum clamp to it instead of wrapping negative.
        return qint64(std::min<quint64>(value.toULongLong(), std::numeric_limits<qint64>::max()));
    case QMetaType::Double:
        return truncated(value.toDouble());
    default:
        return 0;
    }
}

double realOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return leadingReal(value.toString());
    case QMetaType::Bool:
        return value.toBool() ? 1.0 : 0.0;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return 0.0;
    }
}

bool booleanOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        // "YES" and "true" match in any case; any other text is true when its leading integer is
        // nonzero, so "no" and "" read false and "2x" reads true.
        if (text.compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0
            || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        return leadingInteger(text) != 0;
    }
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
        return value.toLongLong() != 0;
    case QMetaType::ULongLong:
        return value.toULongLong() != 0;
    case QMetaType::Double:
        return value.toDouble() != 0.0;
    default:
        return false;
    }
}

QDateTime dateOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime() : QDateTime();
}

QByteArray dataOf(const QVariant &value)
{
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

// One lookup: the stored value read the lenient way, or the table's default while nothing is stored.
template <typename T, typename Read>
T valueOr(const QVariant &value, const Setting<T> &setting, Read read)
{
    // isValid separates "nothing stored or registered" from a stored zero, so a stored false or 0
    // still overrides the table's default.
    return value.isValid() ? read(value) : setting.defaultValue();
}

} // namespace

bool readSettingsFile(const QString &path, QVariantMap *settings, QString *error)
{
    QByteArray bytes;
    return readInputFile(path, kMaxSettingsFileBytes, &bytes, error) && readDictionary(bytes, settings, error);
}

UserDefaults::UserDefaults(const QString &filePath, QObject *parent)
    : QObject(parent), m_settings(withPrivateFile(withUnreadableFileMovedAside(filePath)), plistFormat())
{
}

UserDefaults::~UserDefaults()
{
    // Flushes pending writes on destruction; only synchronize() reports a failed write.
    m_settings.sync();
}

QString UserDefaults::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Keft/com.zembrova.Keft.plist");
}

QVariant UserDefaults::userValue(const QString &key) const
{
    // An empty key never reaches QSettings and reads as absent.
    return key.isEmpty() ? QVariant() : m_settings.value(key);
}

QVariant UserDefaults::object(const QString &key) const
{
    QVariant value = userValue(key);
    // A stored value always wins over a registered default; registered defaults live in
    // m_registered only and are never written to the file.
    return value.isValid() ? value : m_registered.value(key);
}

QString UserDefaults::string(const QString &key) const
{
    return stringOf(object(key));
}

qint64 UserDefaults::integer(const QString &key) const
{
    return integerOf(object(key));
}

double UserDefaults::real(const QString &key) const
{
    return realOf(object(key));
}

float UserDefaults::realSingle(const QString &key) const
{
    return static_cast<float>(real(key));
}

bool UserDefaults::boolean(const QString &key) const
{
    return booleanOf(object(key));
}

QDateTime UserDefaults::date(const QString &key) const
{
    return dateOf(object(key));
}

QByteArray UserDefaults::data(const QString &key) const
{
    return dataOf(object(key));
}

QVariantMap UserDefaults::dictionary(const QString &key) const
{
    const QVariant value = object(key);
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap();
}

QVariantList UserDefaults::array(const QString &key) const
{
    const QVariant value = object(key);
    return value.typeId() == QMetaType::QVariantList ? value.toList() : QVariantList();
}

bool UserDefaults::contains(const QString &key) const
{
    // Also true when only a registered default exists.
    return object(key).isValid();
}

void UserDefaults::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty())
        return;
    // Setting an invalid QVariant removes the key, so the registered default, if any, shows
    // through again.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    // A value with no property-list form is refused with a warning, and the key keeps its old
    // value.
    const QVariant stored = plist::normalized(value);
    if (!stored.isValid()) {
        qWarning("UserDefaults: the value of \"%s\" (%s) cannot be stored in a property list", qPrintable(key),
                 value.typeName());
        return;
    }
    // before is the effective value, stored or registered, so writing the registered default onto
    // an absent key stores it but emits nothing.
    const QVariant before = object(key);
    m_settings.setValue(key, stored);
    if (before != stored)
        emit changed(key);
}

void UserDefaults::remove(const QString &key)
{
    // QSettings::remove("") would clear every key.
    if (key.isEmpty() || !userValue(key).isValid())
        return;
    // changed is emitted only when the effective value moves, so removing a stored value equal to
    // its registered default is silent.
    const QVariant before = object(key);
    m_settings.remove(key);
    if (object(key) != before)
        emit changed(key);
}

void UserDefaults::merge(const QVariantMap &values)
{
    // Each entry goes through setValue, so an invalid value removes its key, and each changed key
    // emits its own signal.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        setValue(it.key(), it.value());
}

bool UserDefaults::synchronize(QString *error)
{
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    // AccessError is reported as a failed write; any other error status is reported as an invalid
    // property list.
    if (error)
        *error = m_settings.status() == QSettings::AccessError
                     ? QStringLiteral("The settings file \"%1\" could not be written.").arg(m_settings.fileName())
                     : QStringLiteral("The settings file \"%1\" is not a valid property list.")
                           .arg(m_settings.fileName());
    return false;
}

void UserDefaults::registerDefaults(const QVariantMap &defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // Defaults are normalised like stored values. One that cannot be normalised is dropped
        // silently, and registering the same key again replaces the earlier default.
        const QVariant value = plist::normalized(it.value());
        if (value.isValid())
            m_registered.insert(it.key(), value);
    }
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    // Stored values override registered ones key by key; the result is in QVariantMap's sorted key
    // order.
    QVariantMap all = m_registered;
    for (const QString &key : m_settings.allKeys())
        all.insert(key, m_settings.value(key));
    return all;
}

bool UserDefaults::value(const Setting<bool> &setting) const
{
    // The setting-based reads differ from the key-based ones only when nothing is stored or
    // registered: they then give the table's default instead of zero or empty.
    return valueOr(object(setting.key()), setting, booleanOf);
}

qint64 UserDefaults::value(const Setting<qint64> &setting) const
{
    return valueOr(object(setting.key()), setting, integerOf);
}

double UserDefaults::value(const Setting<double> &setting) const
{
    return valueOr(object(setting.key()), setting, realOf);
}

QString UserDefaults::value(const Setting<QString> &setting) const
{
    return valueOr(object(setting.key()), setting, stringOf);
}

QDateTime UserDefaults::value(const Setting<QDateTime> &setting) const
{
    return valueOr(object(setting.key()), setting, dateOf);
}

QByteArray UserDefaults::value(const Setting<QByteArray> &setting) const
{
    return valueOr(object(setting.key()), setting, dataOf);
}

} // namespace keft
