// libFuzzer target: the binary property-list reader on arbitrary bytes. Whatever it accepts must stay within the
// expansion limit of its size with every shared reference counted where it appears (the value is written out
// in full), and must write in both forms and read back; the binary form to a value that writes the same bytes again.
#include "records/plist/binaryplist.h"
#include "records/plist/expansion.h"
#include "records/plist/xmlplist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariant value;
    QString error;
    if (!keft::plist::readBinary(bytes, &value, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    const quint64 limit = keft::plist::expansionLimit(qint64(size));
    if (keft::plist::expandedWeight(value, limit) > limit)
        std::abort();
    const QByteArray binary = keft::plist::writeBinary(value);
    QVariant reread;
    if (binary.isEmpty() || !keft::plist::readBinary(binary, &reread, &error)
        || keft::plist::writeBinary(reread) != binary)
        std::abort();
    // XML cannot carry every UTF-16 text (lone surrogates), so only that it writes and reads is checked.
    const QByteArray xml = keft::plist::writeXml(value);
    if (xml.isEmpty() || !keft::plist::readXml(xml, &reread, &error))
        std::abort();
    return 0;
}
