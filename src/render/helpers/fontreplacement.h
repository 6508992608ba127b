#pragma once

#include <QFont>
#include <QTextDocument>

#include <memory>

namespace keft {

// A copy of the rich text with every run set in the family of `font`; each run keeps its own size, weight,
// style, colour and paragraph settings (the size and style of `font` are not used). Runs without a family of
// their own get it too, so the whole text ends up in the one family.
std::unique_ptr<QTextDocument> attributedStringByReplacingFont(const QTextDocument &text, const QFont &font);

} // namespace keft
