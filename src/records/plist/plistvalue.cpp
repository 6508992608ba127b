/*
 * Converts any QVariant into the plist value model in one recursive walk. normalizedAt either
 * returns a converted copy or an invalid QVariant, which every enclosing container passes upward
 * unchanged.
 */
#include "records/plist/plistvalue.h"

#include "records/plist/plistdate.h"

#include <QDateTime>
#include <QStringList>

#include <limits>

namespace keft::plist {

namespace {

// Depth counts containers from the top; past maxDepth the whole value is refused rather than cut
// short.
QVariant normalizedAt(const QVariant &value, int depth)
{
    if (depth > maxDepth)
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::LongLong:
        return value;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
        // Narrower integer types all widen to qint64, the model's one signed integer type.
        return QVariant(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const quint64 n = value.toULongLong();
        // Unsigned values stay quint64 only above qint64's maximum, e.g. 5 becomes qint64 5 while
        // 2^63 stays quint64.
        return n <= quint64(std::numeric_limits<qint64>::max()) ? QVariant(qint64(n)) : QVariant(n);
    }
    case QMetaType::Float:
        return QVariant(double(value.toFloat()));
    case QMetaType::QDateTime: {
        const QDateTime when = value.toDateTime();
        // Accepted dates are stored in UTC; isPlistDate decides which ones are refused.
        return isPlistDate(when) ? QVariant(when.toUTC()) : QVariant();
    }
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &s : value.toStringList())
            list.append(s);
        return list;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : *static_cast<const QVariantList *>(value.constData())) {
            QVariant n = normalizedAt(item, depth + 1);
            // One item that cannot be converted makes the whole list invalid.
            if (!n.isValid())
                return {};
            list.append(std::move(n));
        }
        return list;
    }
    case QMetaType::QVariantMap:
    // A QVariantHash becomes a QVariantMap, which orders the keys.
    case QMetaType::QVariantHash: {
        QVariantMap map;
        auto add = [&](const QString &key, const QVariant &item) {
            QVariant n = normalizedAt(item, depth + 1);
            if (!n.isValid())
                return false;
            map.insert(key, std::move(n));
            return true;
        };
        if (value.typeId() == QMetaType::QVariantMap) {
            const auto &source = *static_cast<const QVariantMap *>(value.constData());
            for (auto it = source.cbegin(); it != source.cend(); ++it)
                if (!add(it.key(), it.value()))
                    return {};
        } else {
            const auto &source = *static_cast<const QVariantHash *>(value.constData());
            for (auto it = source.cbegin(); it != source.cend(); ++it)
                if (!add(it.key(), it.value()))
                    return {};
        }
        return map;
    }
    default:
        // Uid has no fixed QMetaType id, so it is matched here; other unknown types, and a null
        // QVariant, give an invalid result.
        if (value.typeId() == qMetaTypeId<Uid>())
            return value;
        return {};
    }
}

} // namespace

QVariant normalized(const QVariant &value)
{
    return normalizedAt(value, 0);
}

} // namespace keft::plist
