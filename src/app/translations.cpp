#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace keft {

int installTranslations(const QLocale &locale)
{
    const QString suffix = QLatin1Char('_') + QLocale::languageToCode(locale.language()) + QStringLiteral(".qm");
    int installed = 0;
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString &name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name)) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(folder.filePath(name)) && QCoreApplication::installTranslator(translator))
            ++installed;
        else
            delete translator;
    }
    return installed;
}

} // namespace keft
