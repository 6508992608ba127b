/*
 * Keeps letters, marks and digits, reading a surrogate pair as one code point so characters beyond
 * 16 bits stay whole; a lone surrogate is dropped.
 */
#include "records/helpers/filenametext.h"

namespace keft {

QString fileURLString(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
            kept += text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return kept;
}

} // namespace keft
