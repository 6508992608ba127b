// libFuzzer target: vCard files come from the user's contacts folder, written by any program.
#include "records/clients/vcardreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<keft::Contact> contacts =
        keft::readVCards(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const keft::Contact &contact : contacts)
        if (!contact.readable && (!contact.emails.isEmpty() || contact.hasAddress))
            __builtin_trap(); // an unreadable card hands nothing on
    return 0;
}
