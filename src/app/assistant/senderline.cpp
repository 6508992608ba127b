/*
 * Joins the trimmed company name and the first two non-blank contact lines with " · ". Blank lines
 * are skipped without using up either of the two places.
 */
#include "app/assistant/senderline.h"

#include <QStringList>

namespace keft {

QString composedSenderLine(const QString &company, const QString &contact)
{
    QStringList parts;
    if (!company.trimmed().isEmpty())
        parts.append(company.trimmed());
    int addressLines = 0;
    for (const QString &line : contact.split(QLatin1Char('\n'))) {
        // The check comes before the blank test, so lines after the second address line are never
        // read.
        if (addressLines == 2)
            break;
        if (line.trimmed().isEmpty())
            continue;
        parts.append(line.trimmed());
        ++addressLines;
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace keft
