#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace keft {

// The sample items of the design preview: an XML property list whose root dictionary holds, under "array", a list
// of dictionaries with the item keys the rows read (unitCount, unit, baseAmount, sku, subAmount, title, subtitle,
// amount, isTax1Applied to isTax3Applied, tax1Percent to tax3Percent, tax1Amount to tax3Amount).
inline constexpr char16_t previewItemsResource[] = u":/sample/PreviewItems.plist";

// The entries in the file's order. A missing or unreadable file gives none; entries that are no dictionary are
// left out.
QList<QVariantMap> readPreviewItems(const QString &path);

} // namespace keft
