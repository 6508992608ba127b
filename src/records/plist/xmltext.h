#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// Character-level pieces of the XML property-list reader: the document's encoding and XML white space.
namespace keft::plist::xmltext {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view s);

void appendUtf8(QByteArray &out, char32_t c);

// The document as UTF-8: a UTF-16 byte order mark or a declared encoding other than UTF-8 is decoded first;
// UTF-8 input is checked to be well-formed. On failure sets *error and returns false.
bool toUtf8(const QByteArray &bytes, QByteArray *utf8, QString *error);

} // namespace keft::plist::xmltext
