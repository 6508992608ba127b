// Every settings key the sources read or write either has its one control in the preferences window or is listed
// below as state that the program keeps for itself (or that another window edits where it is used). A new key
// read anywhere without either fails here, naming the key and the files that read it.

#include "preferences/window/preferencefields.h"
#include "preferences/window/preferenceswindow.h"

#include "../records/sessionfixture.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace keft;

namespace {

// Keys the user sets elsewhere than through a preferences field: the control's object name in the window.
const QHash<QString, QString> kWindowCommands = {
    {"tempBorderFont", "chooseFont:"},          // Template pane: the font panel
    {"customDatabasePath", "useCustomPath"},      // Data pane: the own-folder box asks for the folder
    {"selectedDesign", "designsTableView"},     // Design pane: the design list's selection
};

// Keys with no control in the preferences: why.
const QHash<QString, QString> kStateOnly = {
    {"SUSkippedVersion", "update check: the version the user skipped in its own dialog"},
    {"addressTabViewIndex", "client popover: the tab it opens on, copied from alwaysShowRecentAddresses"},
    {"itemTabViewIndex", "item popover: the tab it opens on, copied from alwaysShowRecentItems"},
    {"shippingTabViewIndex", "shipping popover: the tab it opens on, copied from alwaysShowRecentShipping"},
    {"templatesTabViewIndex", "templates popover: the tab it opens on, copied from alwaysShowRecentTemplates"},
    {"mainTabIndex", "main window: the shown tab"},
    {"itemSortOrder", "main window: the items tab's sort choice"},
    {"useReportDateRange", "report window: its date popover"},
    {"reportDateL", "report window: its date popover"},
    {"reportDateR", "report window: its date popover"},
    {"prefsLedvarExportBeginDate", "send-to sheet: its date range"},
    {"prefsLedvarExportEndDate", "send-to sheet: its date range"},
    {"prefsLedvarExportKind", "send-to sheet: its choice"},
    {"prefsLedvarExportItemsKind", "send-to sheet: its choice"},
    {"prefsLedvarExportCount", "send-to sheet: the count it shows"},
    {"languageDefaults", "setup assistant: the language whose defaults it loads"},
    {"assiIndex", "setup assistant: its page"},
    {"isAssiDone", "setup assistant: completed once"},
    {"currentPrintJobTitle", "print job title, stored just before printing"},
    {"isMainPreviewAction", "which preview rendered last"},
    {"firstCenter", "main window centred at the first launch"},
    {"firstStartEverDone", "first launch done"},
    {"fetchedObjectsCount", "invoice count at the last quit, for the automatic backup"},
    {"isFirstInvoiceEverCreated", "first invoice made (one-time hint)"},
    {"isKeft2TemplateLoadingDone", "built-in templates loaded"},
    {"isAccountBookPrintHintShown", "one-time hint shown"},
    {"isReportHintShown", "one-time hint shown"},
    {"loadEvoiceAlert_0.1", "one-time e-invoicing notice shown"},
    {"isTerminatedFine", "the last run ended cleanly"},
    {"isiCloudAvailable", "the cloud folder was found at launch"},
    {"isCloudEnabled", "store synchronisation flag, written by nothing here"},
    {"isDatabase2Migrated", "one-time migration step"},
    {"is2.0MigrationDone", "one-time migration step"},
    {"isMigrationFromFreeDone", "one-time import from the free edition"},
    {"justMigratedFrommFree", "one-time import from the free edition"},
    {"isNONMASAppSwitchedV2", "one-time store switch"},
    {"isNONMASAppSwitchedV2ToNonSandboxed", "one-time store switch"},
    {"newsletterEndpoint", "where the assistant's newsletter request goes"},
    {"isFirstStoreLoadEverDone", "built-in designs of the first run loaded"},
    {"update_1.3", "one-time settings update done"},
    {"update_2.1", "one-time settings update done"},
    {"update_Pelvo_0.4", "one-time settings update done"},
};

// Returns an empty string when the file cannot be opened, so a .cpp without a matching header
// simply contributes no constants.
QString read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects every double-quoted text that starts with a letter and holds only letters, digits,
// underscores and dots; for example, `prefill(defaults, "a", "b.c")` gives a and b.c, while
// "%SLOGAN%" is skipped because of its percent signs.
QStringList literals(const QString &text)
{
    static const QRegularExpression literal(QStringLiteral(R"re("([A-Za-z][A-Za-z0-9_.]*)")re"));
    QStringList found;
    for (auto it = literal.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// The settings keys in one source file: the literal or named constant handed to a settings object's getter or
// setter, the literals handed to the helpers that read settings for their callers, and the settings named in the
// page-token tables.
QStringList keysIn(const QString &text, const QString &header)
{
    // Shared prefix of both direct-access patterns: a receiver named defaults, settings or
    // Defaults, optionally called with (), then . or ->, one of the listed getter or setter names,
    // and its open parenthesis. For example, `session.defaults().boolean(` matches up to the key.
    static const QString receiver = QStringLiteral(
        R"re((?:defaults|settings|Defaults)(?:\(\))?\s*(?:\.|->)\s*(?:string|integer|real|realSingle|boolean|date|data|dictionary|array|object|contains|setValue|remove)\(\s*)re");
    // The key as a literal right after the prefix, bare or wrapped in QStringLiteral(,
    // QLatin1String(, QString( or given a u prefix.
    static const QRegularExpression literalKey(
        receiver + QStringLiteral(R"re((?:QStringLiteral\(|QLatin1String\(|QString\(|u)?"([A-Za-z][A-Za-z0-9_.]*)")re"));
    // The key as an identifier followed by a comma or closing parenthesis, as `kDone` in
    // `settings.setValue(kDone, true)`. A wrapper call such as QStringLiteral( is not matched here
    // because it is followed by a parenthesis.
    static const QRegularExpression namedKey(
        receiver + QStringLiteral(R"re((?:QString::fromLatin1\(|QLatin1String\()?([A-Za-z_]\w*)\s*[,)])re"));
    // Captures everything from the helper's open parenthesis up to the next semicolon, so every
    // quoted literal in the rest of that statement counts as a key.
    static const QRegularExpression helperCall(
        QStringLiteral(R"re(\b(?:setting|prefill|copySetting|numberString)\(([^;]*))re"));
    // Matches only the literal after the settingText, settingLines or label column. The token
    // literal earlier in the same row, such as "%SLOGAN%", is therefore never taken.
    static const QRegularExpression tokenRow(
        QStringLiteral(R"re(\b(?:settingText|settingLines|label)\b(?:<\w+>)?\s*,\s*"([A-Za-z][A-Za-z0-9_.]*)")re"));
    // A named constant and its initialiser up to the semicolon. For `const QString kDone =
    // QStringLiteral("isAssiDone");` this gives kDone → [isAssiDone]; `constexpr char kX[] = "y";`
    // is also matched.
    static const QRegularExpression constant(
        QStringLiteral(R"re((?:const (?:QString|QLatin1String|auto)\s+|constexpr char )(\w+)(?:\[\])?\s*(?:=|\(|\{)\s*([^;]*);)re"));

    // Keys are appended kind by kind: literals, then helper arguments, then token rows, then named
    // constants. The data-driven test compares whole lists, so this order shows in its results.
    QStringList keys;
    for (auto it = literalKey.globalMatch(text); it.hasNext();)
        keys << it.next().captured(1);
    for (auto it = helperCall.globalMatch(text); it.hasNext();)
        keys << literals(it.next().captured(1));
    for (auto it = tokenRow.globalMatch(text); it.hasNext();)
        keys << it.next().captured(1);
    QHash<QString, QStringList> constants;
    // Constants come from the source and its header. Because QHash::insert replaces, a name
    // defined in both takes the header's literals.
    for (const QString &source : {text, header})
        for (auto it = constant.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            constants.insert(m.captured(1), literals(m.captured(2)));
        }
    // An identifier with no recorded constant, such as a local variable or `true`, yields an empty
    // list and so adds no key.
    for (auto it = namedKey.globalMatch(text); it.hasNext();)
        keys << constants.value(it.next().captured(1));
    return keys;
}

// Key → the files that read or write it: the table of settings, any source that still names a key by its text,
// and the registered defaults of every language.
QMap<QString, QStringList> keysOfTheCode()
{
    const QString root = QStringLiteral(KEFT_SOURCE_DIR);
    QMap<QString, QStringList> keys;
    // Every key of the settings table is attributed to the same header path, whether or not any
    // source still names it.
    forEachSetting(
        [&keys](const auto &setting) { keys[setting.key()] << QStringLiteral("src/records/settings/settingkeys.h"); });
    QDirIterator sources(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        // The header is derived by swapping .cpp for .h. For a .h file the two paths are equal, so
        // an empty header is passed and the file is not scanned twice.
        QString header = path;
        header.replace(QRegularExpression(QStringLiteral(R"(\.cpp$)")), QStringLiteral(".h"));
        for (const QString &key : keysIn(read(path), header == path ? QString() : read(header)))
            keys[key] << path.mid(root.size() + 1);
    }
    static const QRegularExpression plistKey(QStringLiteral("<key>([^<]+)</key>"));
    // Only plists directly in resources/defaults are read, not its subdirectories. Every <key>
    // element in them counts as a settings key.
    QDirIterator defaults(root + QStringLiteral("/resources/defaults"), {QStringLiteral("*.plist")}, QDir::Files);
    while (defaults.hasNext()) {
        const QString path = defaults.next();
        for (auto it = plistKey.globalMatch(read(path)); it.hasNext();)
            keys[it.next().captured(1)] << path.mid(root.size() + 1);
    }
    // A key named several times in one file added that file once per occurrence.
    for (QStringList &files : keys)
        files.removeDuplicates();
    return keys;
}

// The table of every key and where it is set, for the notes.
QString settingsTable(const QMap<QString, QStringList> &keys)
{
    // Markdown table, one row per key, in key order because the map is sorted.
    QString table = QStringLiteral("| key | where it is set |\n|---|---|\n");
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // The state reason is the starting value and is empty for an unlisted key. A matching
        // preference field overrides it, and a window command overrides both because it is checked
        // last.
        QString where = kStateOnly.value(it.key());
        for (const PreferenceField &field : preferenceFields())
            if (QLatin1String(field.key()) == it.key())
                for (const PreferencePane &pane : preferencePanes())
                    if (pane.tag == field.pane)
                        where = QStringLiteral("Preferences ▸ %1: \"%2\"")
                                    .arg(QLatin1String(pane.label), QLatin1String(field.label));
        if (kWindowCommands.contains(it.key()))
            where = QStringLiteral("Preferences: %1").arg(kWindowCommands.value(it.key()));
        table += QStringLiteral("| `%1` | %2 |\n").arg(it.key(), where);
    }
    return table;
}

// Members are built in declaration order, so the session exists before the window is constructed
// from it.
struct Fixture {
    test::SessionFixture session;
    PreferencesWindow window{session.session, {}};
};

} // namespace

class TestSettingsKeys : public QObject {
    Q_OBJECT
private slots:
    // The scan itself finds keys in each of the ways the code reads them.
    void scanFindsEachWayOfReading_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("getter") << "if (session.defaults().boolean(QStringLiteral(\"markInvoiceAsSent\")))"
                                << QStringList{"markInvoiceAsSent"};
        QTest::newRow("named constant")
            << "const QString kDone = QStringLiteral(\"isAssiDone\");\nsettings.setValue(kDone, true);"
            << QStringList{"isAssiDone"};
        QTest::newRow("helper") << "form.x = prefill(defaults, \"prefsSupplierTaxSchemeBool\", \"prefsSupplierTaxScheme\");"
                                << QStringList{"prefsSupplierTaxSchemeBool", "prefsSupplierTaxScheme"};
        QTest::newRow("token table") << "{\"%SLOGAN%\"_L1, settingText<DocumentPage>, \"prefsSlogan\"_L1},"
                                     << QStringList{"prefsSlogan"};
        // `text(` is not a settings accessor, and the receiver is not named defaults or settings,
        // so a record attribute must yield no key.
        QTest::newRow("record attribute") << "document->text(QStringLiteral(\"title\"));" << QStringList{};
    }

    void scanFindsEachWayOfReading()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, keys);
        // An empty header means only the given snippet supplies named constants.
        QCOMPARE(keysIn(source, {}), keys);
    }

    void everyKeyHasItsControlOrIsState()
    {
        // The window is built only so that each control can be found by its object name.
        Fixture f;
        const QMap<QString, QStringList> keys = keysOfTheCode();
        // Two keys known to exist guard against an empty scan, for example a wrong
        // KEFT_SOURCE_DIR, which would otherwise pass with no orphans.
        QVERIFY(keys.contains("prefsSupplierIBAN") && keys.contains("isAssiDone"));  // the scan reached the sources
        QStringList orphans;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QString &key = it.key();
            QStringList names;
            for (const PreferenceField &field : preferenceFields())
                if (QLatin1String(field.key()) == key)
                    names << field.objectName();
            if (kWindowCommands.contains(key))
                names << kWindowCommands.value(key);
            // A key with no control is collected as an orphan unless it is listed as state.
            // Orphans are reported together at the end instead of stopping at the first one.
            if (names.isEmpty()) {
                if (!kStateOnly.contains(key))
                    orphans << key + QStringLiteral(" (") + it.value().join(QStringLiteral(", ")) + QLatin1Char(')');
                continue;
            }
            // A key with a control must have exactly one name, and that name must match exactly
            // one widget anywhere in the window's tree.
            QVERIFY2(!kStateOnly.contains(key), qPrintable(key + QStringLiteral(": both a control and state")));
            QVERIFY2(names.size() == 1, qPrintable(key + QStringLiteral(": more than one control")));
            const QList<QWidget *> controls = f.window.findChildren<QWidget *>(names.first());
            QVERIFY2(controls.size() == 1, qPrintable(QStringLiteral("%1: %2 controls named %3")
                                                          .arg(key).arg(controls.size()).arg(names.first())));
            // The control also needs an accessible name. The failure message then names only the
            // key.
            QVERIFY2(!controls.first()->accessibleName().isEmpty(), qPrintable(key));
        }
        // With KEFT_SETTINGS_TABLE set, the table of every key is written there, for a look.
        if (const QString path = qEnvironmentVariable("KEFT_SETTINGS_TABLE"); !path.isEmpty()) {
            // The table is written before the orphan check, so a run that fails only on orphans
            // still leaves it behind. A failure inside the loop returns before this point and
            // leaves no table.
            QFile table(path);
            QVERIFY(table.open(QIODevice::WriteOnly));
            table.write(settingsTable(keys).toUtf8());
        }
        QVERIFY2(orphans.isEmpty(),
                 qPrintable(QStringLiteral("settings without a control: ") + orphans.join(QStringLiteral("; "))));
    }

    // The tables above name only keys the code still uses.
    void listedKeysAreStillRead()
    {
        // No window is needed here, because only the scan's key set is compared with the two
        // tables.
        const QMap<QString, QStringList> keys = keysOfTheCode();
        QStringList stale;
        // A listed key that the scan no longer finds in any source, settings table or defaults
        // file is reported as stale.
        for (const QHash<QString, QString> *table : {&kStateOnly, &kWindowCommands})
            for (auto it = table->cbegin(); it != table->cend(); ++it)
                if (!keys.contains(it.key()))
                    stale << it.key();
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QStringLiteral(", "))));
    }

};

// Supplies main(), which runs each private slot as a test function, with the _data slot feeding
// its rows to scanFindsEachWayOfReading.
QTEST_MAIN(TestSettingsKeys)
#include "tst_settingskeys.moc"
