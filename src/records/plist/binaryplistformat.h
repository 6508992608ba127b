#pragma once

#include <QtGlobal>

// The bplist00 layout shared by the binary reader and writer: an 8-byte header, the objects, the offset table,
// and a 32-byte trailer (6 unused bytes, offset width, reference width, object count, top object, table offset).
namespace keft::plist::bplist {

inline constexpr qsizetype headerSize = 8;
inline constexpr qsizetype trailerSize = 32;

enum Marker : quint8 {
    False = 0x08,
    True = 0x09,
    Int = 0x10,
    Real = 0x20,
    Date = 0x33,
    Data = 0x40,
    AsciiString = 0x50,
    Utf16String = 0x60,
    UidMarker = 0x80,
    Array = 0xA0,
    OrderedSet = 0xB0,
    Set = 0xC0,
    Dict = 0xD0,
};

} // namespace keft::plist::bplist
