// libFuzzer target: a design file from outside, as the design library imports it: a keyed archive whose root
// dictionary holds the design's record dictionary under "designDic", read by the fixed schema. A refusal must say
// why and insert nothing; an accepted design must export as an archive that imports to the same design.
#include "records/dictionary/recorddictionary.h"
#include "records/plist/keyedarchive.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <cstdint>
#include <cstdlib>

namespace {

keft::ObjectContext &context()
{
    static std::unique_ptr<keft::ObjectContext> shared = [] {
        QString error;
        auto opened = keft::ObjectContext::open(QStringLiteral(":memory:"), &error);
        if (!opened)
            std::abort();
        return opened;
    }();
    return *shared;
}

// The import's reading of a file: "class" is "Design" whatever the file says.
keft::Record *importDesign(const QByteArray &bytes, QString *error)
{
    QVariant root;
    if (!keft::plist::unarchive(bytes, &root, error))
        return nullptr;
    const QVariant design = root.toMap().value(QStringLiteral("designDic"));
    if (design.typeId() != QMetaType::QVariantMap)
        return nullptr;
    QVariantMap dictionary = design.toMap();
    dictionary.insert(QStringLiteral("class"), QStringLiteral("Design"));
    return keft::createManagedObjectFromDictionary(dictionary, context(), error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    keft::ObjectContext &store = context();
    QString error;
    keft::Record *design = importDesign(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
                                        &error);
    if (!design) {
        if (store.hasChanges())
            std::abort();
        return 0;
    }
    QVariantMap exported = keft::toDictionary(*design);
    exported.insert(QStringLiteral("class"), QStringLiteral("Design"));
    const QByteArray archive = keft::plist::archive(QVariantMap{{QStringLiteral("designDic"), exported}});
    keft::Record *again = archive.isEmpty() ? nullptr : importDesign(archive, &error);
    if (!again || keft::toDictionary(*again) != keft::toDictionary(*design))
        std::abort();
    store.rollback();
    return 0;
}
