#pragma once

#include <QList>
#include <QString>

namespace keft {

// A stretch of text that a reader takes for something other than a date.
struct TextSpan
{
    qsizetype start;
    qsizetype end;
};

// Links and mail addresses, telephone numbers ("+49 30 1234567", "Tel. 030 1234567", "(030) 123456",
// "555-123-4567") and postal addresses (a street with its number, "10115 Berlin", "Springfield, IL 62704"): the
// digits inside them are never a date, and a text that ends with one of them ends without a date.
QList<TextSpan> nonDateMatches(const QString &text);

} // namespace keft
