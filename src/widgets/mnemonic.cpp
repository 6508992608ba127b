/*
 * Copies text while dropping each '&' and keeping the character after it, so "&&" gives "&" and a
 * trailing '&' vanishes.
 */
#include "widgets/mnemonic.h"

namespace keft {

QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text.at(i);
    }
    return plain;
}

} // namespace keft
