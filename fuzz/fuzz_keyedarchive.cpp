// libFuzzer target: the keyed-archive reader (over both plist readers) on arbitrary bytes. A root it accepts must
// archive and unarchive again.
#include "records/plist/keyedarchive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariant root;
    QString error;
    if (!keft::plist::unarchive(bytes, &root, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (!root.isValid())
        return 0; // a nil root has nothing to archive
    for (const bool binary : {true, false}) {
        const QByteArray archived = keft::plist::archive(root, binary);
        QVariant reread;
        if (archived.isEmpty() || !keft::plist::unarchive(archived, &reread, &error))
            std::abort();
    }
    return 0;
}
