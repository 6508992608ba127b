// libFuzzer target: the keyed-archive reader (over both plist readers) on arbitrary bytes. A root it accepts must
// stay within the expansion limit of the input's size with every shared object counted where it appears, and
// must archive in both forms and unarchive again; the binary form to a root that archives to the same bytes.
#include "records/plist/expansion.h"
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
    const quint64 limit = keft::plist::expansionLimit(qint64(size));
    if (keft::plist::expandedWeight(root, limit) > limit)
        std::abort();
    if (!root.isValid())
        return 0; // a nil root has nothing to archive
    const QByteArray binary = keft::plist::archive(root, true);
    QVariant reread;
    if (binary.isEmpty() || !keft::plist::unarchive(binary, &reread, &error)
        || keft::plist::archive(reread, true) != binary)
        std::abort();
    const QByteArray xml = keft::plist::archive(root, false);
    if (xml.isEmpty() || !keft::plist::unarchive(xml, &reread, &error))
        std::abort();
    return 0;
}
