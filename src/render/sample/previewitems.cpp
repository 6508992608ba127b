/*
 * Loads the design preview's sample items from an XML property list. If the file cannot be opened
 * or parsed, it logs a warning and returns no items.
 */
#include "render/sample/previewitems.h"

#include "records/plist/xmlplist.h"

#include <QFile>
#include <QtDebug>

namespace keft {

QList<QVariantMap> readPreviewItems(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Could not read the sample items %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return {};
    }
    QVariant root;
    QString error;
    if (!plist::readXml(file.readAll(), &root, &error)) {
        qWarning("Could not read the sample items %s: %s", qPrintable(path), qPrintable(error));
        return {};
    }
    QList<QVariantMap> entries;
    // A root that is not a dictionary, or that has no "array" list, yields no entries.
    for (const QVariant &entry : root.toMap().value(QStringLiteral("array")).toList()) {
        if (entry.typeId() == QMetaType::QVariantMap)
            entries.append(entry.toMap());
    }
    return entries;
}

} // namespace keft
