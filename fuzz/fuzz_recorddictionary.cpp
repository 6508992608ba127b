// libFuzzer target: a record-dictionary file (document, backup, design) from outside, read by the fixed schema into
// a store. A refusal must say why and insert nothing; whatever is accepted must write back as a dictionary that
// reads again.
#include "records/dictionary/recorddictionary.h"
#include "records/plist/plistfile.h"
#include "records/store/objectcontext.h"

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

void readOne(const QVariantMap &dictionary)
{
    keft::ObjectContext &store = context();
    QString error;
    keft::Record *record = keft::createManagedObjectFromDictionary(dictionary, store, &error);
    if (!record) {
        if (error.isEmpty() || store.hasChanges())
            std::abort();
        return;
    }
    const QVariantMap written = keft::toDictionary(*record);
    if (!keft::createManagedObjectFromDictionary(written, store, &error))
        std::abort();
    store.rollback();
}

} // namespace

// A document or design file holds one dictionary; a backup holds a list of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariant root;
    QString error;
    if (!keft::plist::readAny(bytes, &root, &error))
        return 0;
    if (root.typeId() == QMetaType::QVariantMap)
        readOne(root.toMap());
    else if (root.typeId() == QMetaType::QVariantList)
        for (const QVariant &element : root.toList())
            if (element.typeId() == QMetaType::QVariantMap)
                readOne(element.toMap());
    return 0;
}
