/*
 * Looks up user-visible text in the application's single translation context through Qt's
 * installed translators, keyed by the English text.
 */
#include "records/helpers/localizedstring.h"

#include <QCoreApplication>

namespace keft {

QString localizedString(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate(kStringTableContext, text.toUtf8().constData());
}

QString localizedString(const char *text)
{
    return QCoreApplication::translate(kStringTableContext, text);
}

} // namespace keft
