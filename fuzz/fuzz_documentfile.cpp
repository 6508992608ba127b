// libFuzzer target: a ".keft" document file from outside, imported into a store. A refusal must say why and insert
// nothing; an accepted file gives exactly one Invoice whose dictionary writes back into a document file that
// imports again.
#include "exchange/documentfiles/documentfilecodec.h"
#include "records/dictionary/recorddictionary.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"
#include "records/store/schema.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    keft::ObjectContext &store = context();
    QString error;
    keft::Record *record = keft::importDocumentFile(bytes, store, &error);
    if (!record) {
        if (error.isEmpty() || store.hasChanges())
            std::abort();
        return 0;
    }
    if (record->entity().name() != keft::entity::Invoice)
        std::abort();
    const QByteArray written = keft::documentFileBytes(keft::toDictionary(*record));
    if (!keft::importDocumentFile(written, store, &error))
        std::abort();
    store.rollback();
    return 0;
}
