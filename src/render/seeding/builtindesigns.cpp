/*
 * Adds the application's built-in designs to the record store once per flag setting. seedDesigns
 * walks a list of design names, and insertDesign turns each file into a record: it parses the file
 * with designDictionaryFromFile, puts the desktop's wording into the printed labels, creates the
 * record and marks it default or not. Only after the context saves is the flag set and
 * synchronized. A failed save removes the inserted records again. The two loaders only pick which
 * list and which flag seedDesigns gets.
 */
#include "render/seeding/builtindesigns.h"

#include "records/dictionary/recorddictionary.h"
#include "records/helpers/localizedstring.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/seeding/designfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

namespace keft {

const QList<BuiltInDesign> &firstRunDesigns()
{
    // A function-local static, built on the first call and shared after that. Exactly one entry,
    // Temp001, is marked as the default.
    static const QList<BuiltInDesign> designs{
        {QStringLiteral("Temp001"), true},  {QStringLiteral("Temp002"), false}, {QStringLiteral("Temp003"), false},
        {QStringLiteral("Temp004"), false}, {QStringLiteral("Temp005"), false}, {QStringLiteral("Temp006"), false},
        {QStringLiteral("Temp007"), false}, {QStringLiteral("Temp008"), false}, {QStringLiteral("Temp009"), false},
        {QStringLiteral("Temp11"), false},  {QStringLiteral("Temp12"), false},  {QStringLiteral("Temp13"), false},
    };
    return designs;
}

const QList<BuiltInDesign> &keft2Designs()
{
    // The single entry is marked as the default design.
    static const QList<BuiltInDesign> designs{{QStringLiteral("Temp14"), true}};
    return designs;
}

namespace {

// The labels the built-in designs print themselves rather than take from a setting. A seeded design is the user's
// to edit, so it is written in the desktop's language once, when it is added.
const char *const kPrintedLabels[] = {QT_TR_NOOP("VAT ID")};

QString withLocalizedLabels(QString html)
{
    // For "VAT ID" the attribute data-label="VAT ID" is replaced by the same attribute holding the
    // translation. The translation is HTML-escaped so a quote or ampersand in it cannot break the
    // attribute. Only the exact untranslated text is matched.
    const QString attribute = QStringLiteral("data-label=\"%1\"");
    for (const char *label : kPrintedLabels)
        html.replace(attribute.arg(QLatin1String(label)), attribute.arg(localizedString(label).toHtmlEscaped()));
    return html;
}

// Returns null when the file cannot be opened, parsed or made into a record. `error` must be
// non-null, since the open failure writes through it unchecked.
Record *insertDesign(ObjectContext &context, const QString &path, bool isDefault, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return nullptr;
    }
    QVariantMap dictionary = designDictionaryFromFile(file.readAll(), error);
    // An empty dictionary means the parse failed, and designDictionaryFromFile has already filled
    // `error`.
    if (dictionary.isEmpty())
        return nullptr;
    dictionary.insert(attr::invoice, withLocalizedLabels(dictionary.value(attr::invoice).toString()));
    Record *design = createManagedObjectFromDictionary(dictionary, context, error);
    // Set after creation, so whatever the file says about being the default is overridden by the
    // list's flag.
    if (design)
        design->setValue(attr::isDefault, isDefault);
    return design;
}

} // namespace

bool seedDesigns(ObjectContext &context, UserDefaults &settings, Log &log, const Setting<bool> &flagKey,
                 const QList<BuiltInDesign> &designs, const QString &folder)
{
    // The flag is already set, so the function returns true without touching the context.
    if (settings.value(flagKey))
        return true;
    // Undoing a seeding would delete built-in designs that are never seeded again.
    context.setUndoRecording(false);
    // The guard turns undo recording back on for every return below, the early false returns
    // included.
    const auto recordAgain = qScopeGuard([&context] { context.setUndoRecording(true); });
    QList<Record *> added;
    for (const BuiltInDesign &builtIn : designs) {
        QString error;
        // With the default folder, "Temp001" becomes ":/designs/Temp001.design".
        const QString path = QDir(folder).filePath(builtIn.resource + QStringLiteral(".design"));
        if (Record *design = insertDesign(context, path, builtIn.isDefault, &error))
            added << design;
        else
            log.line(QStringLiteral("Built-in design %1 not added: %2").arg(builtIn.resource, error));
    }
    // Nothing was inserted, so there is nothing to save or remove. The flag stays unset and a
    // later call tries again.
    if (added.isEmpty())
        return false;
    QString error;
    if (!context.save(&error)) {
        log.line(QStringLiteral("Built-in designs not saved: %1").arg(error));
        // The unsaved records are taken out so they cannot be saved later with other changes,
        // which would have the retry add them a second time.
        for (Record *design : std::as_const(added))
            context.remove(design);
        return false;
    }
    // The flag is set only once the save has succeeded.
    settings.set(flagKey, true);
    settings.synchronize();
    return true;
}

bool loadTemplates(ObjectContext &context, UserDefaults &settings, Log &log)
{
    // Both loaders read from the default ":/designs" folder.
    return seedDesigns(context, settings, log, setting::isFirstStoreLoadEverDone, firstRunDesigns());
}

bool loadKeft2Template(ObjectContext &context, UserDefaults &settings, Log &log)
{
    return seedDesigns(context, settings, log, setting::isKeft2TemplateLoadingDone, keft2Designs());
}

} // namespace keft
