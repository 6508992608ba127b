/*
 * Clones a rich text document and sets one font family on every fragment, on every block's
 * character format and on the default font, leaving sizes, weights and other attributes as each
 * had them. Fragment spans are collected in one pass and restyled afterwards through a single
 * cursor.
 */
#include "render/helpers/fontreplacement.h"

#include <QTextBlock>
#include <QTextCursor>

#include <vector>

namespace keft {

namespace {

QTextCharFormat inFamily(QTextCharFormat format, const QString &family)
{
    format.setFontFamilies(QStringList{family});
    return format;
}

} // namespace

std::unique_ptr<QTextDocument> attributedStringByReplacingFont(const QTextDocument &text, const QFont &font)
{
    std::unique_ptr<QTextDocument> copy(text.clone());
    const QString family = font.family();

    struct Run
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Spans are gathered before any restyling because setting a format on a range can merge or
    // split fragments while they are being iterated; only formats change, so the recorded
    // positions stay valid.
    std::vector<Run> runs;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        // The block's own format styles its paragraph mark and what is typed into an empty block.
        QTextCursor(block).setBlockCharFormat(inFamily(block.charFormat(), family));
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({it.fragment().position(), it.fragment().length(), it.fragment().charFormat()});
    }
    QTextCursor cursor(copy.get());
    for (const Run &run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(inFamily(run.format, family));
    }

    QFont defaultFont = copy->defaultFont();
    defaultFont.setFamilies(QStringList{family});
    copy->setDefaultFont(defaultFont);
    return copy;
}

} // namespace keft
