/*
 * Computes the weights and limits that the readers check a value against. expandedWeight()
 * recurses through lists and maps and adds leafWeight() for each occurrence of each value.
 */
#include "records/plist/expansion.h"

#include <algorithm>

namespace keft::plist {

namespace {

constexpr quint64 kExpansionFactor = 32;
constexpr quint64 kExpansionFloor = quint64(32) << 20;

} // namespace

quint64 leafWeight(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return kNodeBytes + 2 * quint64(static_cast<const QString *>(value.constData())->size());
    case QMetaType::QByteArray:
        return kNodeBytes + quint64(static_cast<const QByteArray *>(value.constData())->size());
    default:
        return kNodeBytes;
    }
}

quint64 expansionLimit(qint64 fileBytes)
{
    // Negative sizes count as zero. A 2 MiB file allows 64 MiB, while a 100 KB file stays at the
    // 32 MiB floor.
    return std::max(kExpansionFactor * quint64(std::max<qint64>(fileBytes, 0)), kExpansionFloor);
}

QString expansionRefusal(quint64 limit)
{
    // Shown in whole MiB, rounded down.
    return QStringLiteral("shared references expand far beyond the file (more than %1 MB)").arg(limit >> 20);
}

quint64 expandedWeight(const QVariant &value, quint64 stopAbove)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList: {
        quint64 weight = kNodeBytes;
        for (const QVariant &element : *static_cast<const QVariantList *>(value.constData())) {
            // Each child gets only what is left of the budget; std::min keeps the unsigned
            // subtraction from wrapping once weight passes stopAbove.
            weight += expandedWeight(element, stopAbove - std::min(weight, stopAbove));
            if (weight > stopAbove)
                break;
        }
        return weight;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
        quint64 weight = kNodeBytes;
        for (auto it = map.cbegin(); it != map.cend() && weight <= stopAbove; ++it)
            weight += leafWeight(it.key()) + expandedWeight(it.value(), stopAbove - std::min(weight, stopAbove));
        return weight;
    }
    default:
        return leafWeight(value);
    }
}

} // namespace keft::plist
