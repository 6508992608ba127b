/*
 * Unarchives a design file's bytes, takes the design dictionary from under "designDic" in the root
 * dictionary, and tags it with the class "Design".
 */
#include "render/seeding/designfile.h"
#include "records/helpers/localizedstring.h"

#include "records/plist/keyedarchive.h"


namespace keft {

QVariantMap designDictionaryFromFile(const QByteArray &bytes, QString *error)
{
    QVariant root;
    QString reason;
    // `error` may be null; the reason is copied out only when a place for it is given.
    if (!plist::unarchive(bytes, &root, &reason)) {
        if (error)
            *error = reason;
        return {};
    }
    const QVariant design = root.toMap().value(QStringLiteral("designDic"));
    // The lookup above is harmless on a non-map root, because toMap gives an empty map. Both the
    // root and the design must be maps.
    if (root.typeId() != QMetaType::QVariantMap || design.typeId() != QMetaType::QVariantMap) {
        if (error)
            *error = localizedString("The file holds no design.");
        return {};
    }
    QVariantMap dictionary = design.toMap();
    dictionary.insert(QStringLiteral("class"), QStringLiteral("Design"));
    return dictionary;
}

} // namespace keft
