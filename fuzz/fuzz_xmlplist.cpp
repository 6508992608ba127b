// libFuzzer target: the XML property-list reader on arbitrary bytes. Whatever it accepts must write, and read
// back to a value that writes the same bytes again.
#include "records/plist/xmlplist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariant value;
    QString error;
    if (!keft::plist::readXml(bytes, &value, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = keft::plist::writeXml(value);
    QVariant reread;
    if (written.isEmpty() || !keft::plist::readXml(written, &reread, &error)
        || keft::plist::writeXml(reread) != written)
        std::abort();
    return 0;
}
