#pragma once

#include <QVariant>

#include <string_view>

// The text of the XML property list's scalar elements read into the value model. Each returns false when the
// text is not a valid value of its element.
namespace keft::plist::xmlscalars {

bool parseInteger(std::string_view text, QVariant *out); // decimal or "0x" hex, signed 64 or unsigned 64 bits
bool parseReal(std::string_view text, QVariant *out);
bool parseDate(std::string_view text, QVariant *out);    // "YYYY[-MM[-DD[THH[:MM[:SS]]]]]Z", always UTC
bool parseData(std::string_view text, QVariant *out);    // base64, white space anywhere

} // namespace keft::plist::xmlscalars
