#pragma once

#include <QMetaType>
#include <QVariant>

// Property lists are held as plain QVariants:
//   dict -> QVariantMap, array -> QVariantList, string -> QString, integer -> qint64 (quint64 above its range),
//   real -> double, true/false -> bool, date -> QDateTime (UTC), data -> QByteArray, UID -> Uid.
// The writers also take the other integer widths, float, QStringList and QVariantHash.
namespace keft::plist {

// A keyed archive's object reference (binary plists only; XML spells it as a dict {"CF$UID": n}).
struct Uid {
    quint64 value = 0;
    bool operator==(const Uid &) const = default;
};

// Files come from outside: nesting beyond this depth is refused rather than recursed into.
inline constexpr int maxDepth = 512;

// The value converted to the model above, or an invalid QVariant when a property list cannot carry it
// (a null value, an invalid date or one outside the years 1 to 9999, an unknown type).
QVariant normalized(const QVariant &value);

} // namespace keft::plist

Q_DECLARE_METATYPE(keft::plist::Uid)
