#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "records/settings/settingkeys.h"

#include <type_traits>

namespace keft {

// Reads a settings file of another edition or an earlier version: a property-list dictionary in a regular file
// (InputFile) of at most kMaxSettingsFileBytes. A logo of a few megabytes is the largest thing a settings file holds.
inline constexpr qint64 kMaxSettingsFileBytes = qint64(64) << 20;
bool readSettingsFile(const QString &path, QVariantMap *settings, QString *error);

// The application's settings: a property-list dictionary in one file, with typed values (string, integer,
// real, boolean, date, data, arrays, dictionaries) and the lenient typed reads of the platform's user defaults.
// Keys are flat: a "." or an inner "/" is part of the name, never a group (the underlying QSettings drops a
// leading, trailing or doubled "/", which no settings key has).
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(const QString &filePath = defaultFilePath(), QObject *parent = nullptr);
    ~UserDefaults() override;

    // $XDG_CONFIG_HOME/Keft/com.zembrova.Keft.plist
    static QString defaultFilePath();

    QVariant object(const QString &key) const;   // user value, else registered default, else invalid
    QString string(const QString &key) const;    // text, or a number's text; otherwise ""
    qint64 integer(const QString &key) const;    // numbers truncated, text by its leading integer, else 0
    double real(const QString &key) const;       // numbers, text by its leading decimal number, else 0
    float realSingle(const QString &key) const;  // real() in single precision
    bool boolean(const QString &key) const;      // numbers non-zero; text "yes" or "true" in any case, or a
                                                 // non-zero leading integer
    QDateTime date(const QString &key) const;    // invalid unless a date is stored
    QByteArray data(const QString &key) const;
    QVariantMap dictionary(const QString &key) const;
    QVariantList array(const QString &key) const;
    bool contains(const QString &key) const;     // a user value or a registered default exists

    // A value a property list cannot carry is refused (with a warning) so that the file stays writable;
    // an invalid QVariant removes the key.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void merge(const QVariantMap &values);       // existing keys overwritten, others kept
    bool synchronize(QString *error = nullptr);  // write to disk now, atomically
    void registerDefaults(const QVariantMap &defaults);  // lowest layer, never written
    QVariantMap dictionaryRepresentation() const;        // registered defaults overlaid with user values

    // The keys of the table, typed: a read is the lenient read of its type (boolean(), integer(), real(),
    // string(), date(), data()) while the key has a value, and the table's default while it has none.
    bool value(const Setting<bool> &setting) const;
    qint64 value(const Setting<qint64> &setting) const;
    double value(const Setting<double> &setting) const;
    QString value(const Setting<QString> &setting) const;
    QDateTime value(const Setting<QDateTime> &setting) const;
    QByteArray value(const Setting<QByteArray> &setting) const;
    template <typename T>
    void set(const Setting<T> &setting, const std::type_identity_t<T> &value)
    {
        setValue(setting.key(), QVariant::fromValue(value));
    }
    template <typename T>
    bool contains(const Setting<T> &setting) const { return contains(setting.key()); }
    template <typename T>
    void remove(const Setting<T> &setting) { remove(setting.key()); }
    // The stored value as it is, for code that keeps or restores it untouched (or keeps a number as text).
    template <typename T>
    QVariant object(const Setting<T> &setting) const { return object(setting.key()); }
    // The stored value read as a number whatever the table's type, for a switch whose stored number counts.
    template <typename T>
    qint64 integer(const Setting<T> &setting) const { return integer(setting.key()); }
    template <typename T>
    void setObject(const Setting<T> &setting, const QVariant &value) { setValue(setting.key(), value); }

signals:
    void changed(const QString &key);

private:
    QVariant userValue(const QString &key) const;

    QSettings m_settings;
    QVariantMap m_registered;
};

} // namespace keft
