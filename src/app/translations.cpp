/*
 * Installs the translation tables for a locale's language and counts the successes. Qt's qtbase
 * table loads from Qt's translations path, and every resource table ending in the language's
 * suffix loads from ":/i18n". A table that fails to load or install is deleted right away.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace keft {

namespace {

bool install(QTranslator *translator, bool loaded)
{
    // A table that failed to load, or that the application refused, is deleted instead of staying
    // parented to the application object.
    if (loaded && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

int installTranslations(const QLocale &locale)
{
    // Returns 0 for C and English before anything is loaded.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return 0;
    int installed = 0;
    // Qt's own dialogs (file and print dialogs, standard buttons) speak the desktop's language too; Debian ships
    // their tables in qt6-translations-l10n.
    auto *qt = new QTranslator(QCoreApplication::instance());
    installed += install(qt,
                         qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Only the language code is used, so German in any territory gives "_de.qm" and matches every
    // resource named "*_de.qm".
    const QString suffix = QLatin1Char('_') + QLocale::languageToCode(locale.language()) + QStringLiteral(".qm");
    const QDir folder(QStringLiteral(":/i18n"));
    // The list is sorted by name, so tables install in a fixed order; Qt consults the most
    // recently installed translator first.
    for (const QString &name : folder.entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name)) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        installed += install(translator, translator->load(folder.filePath(name)));
    }
    return installed;
}

} // namespace keft
