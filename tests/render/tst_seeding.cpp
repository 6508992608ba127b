// Seeding the built-in designs into the store: once per user, with the flag set only once they are saved.

#include <QtTest>

#include "app/translations.h"
#include "doubles/memorylog.h"
#include "records/plist/keyedarchive.h"
#include "records/services/log.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "render/seeding/builtindesigns.h"

#include <QTemporaryDir>

#include <sqlite3.h>

using namespace keft;

namespace {

// Writes a design file in the import format: a keyed archive whose root holds the design's
// dictionary under "designDic".
void writeDesignFile(const QString &path, const QVariantMap &designDic)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(plist::archive(QVariantMap{{QStringLiteral("designDic"), designDic}}));
}

// A minimal design with every text field filled; its isDefault is true, but the seeding list's own
// flag decides, as unreadableFilesAreSkipped shows.
QVariantMap designDic(const QString &title)
{
    return {{"uniqueID", title + "-id"}, {"title", title}, {"invoice", "<html>%ITEMSLIST%</html>"}, {"item", "<p/>"},
            {"css", "p{}"}, {"isDefault", true}};
}

// Returns the titles in the given order, optionally only those of designs flagged isDefault.
QStringList titlesOf(const QList<Record *> &designs, bool defaultsOnly = false)
{
    QStringList titles;
    for (const Record *design : designs)
        if (!defaultsOnly || design->flag("isDefault"))
            titles << design->text("title");
    return titles;
}

} // namespace

class SeedingTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartAddsEveryBuiltInDesignOnce();
    void setFlagsAddNothing();
    void unreadableFilesAreSkipped();
    void nothingAddedLeavesTheFlagUnset();
    void failedSaveLeavesTheFlagUnsetAndNothingPending();
    void printedLabelsFollowTheDesktopLanguage_data();
    void printedLabelsFollowTheDesktopLanguage();
};

// A fresh store gets 12 designs from loadTemplates, with "Classic" as the only default, then one
// more from loadKeft2Template that is also a default, so two defaults coexist.
void SeedingTest::firstStartAddsEveryBuiltInDesignOnce()
{
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    MemoryLog log;
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QVERIFY2(context, qPrintable(error));

    QVERIFY(loadTemplates(*context, settings, log));
    QList<Record *> designs = context->fetchAll("Design");
    QCOMPARE(designs.size(), 12);
    QCOMPARE(titlesOf(designs, true), QStringList{"Classic"});
    for (const Record *design : designs) {
        for (const char *text : {"uniqueID", "title", "invoice", "item", "css"})
            QVERIFY2(!design->text(text).isEmpty(), text);
    }
    QVERIFY(settings.boolean("isFirstStoreLoadEverDone"));
    // No pending changes means the seeding saved the store itself before returning true.
    QVERIFY(!context->hasChanges());

    QVERIFY(loadKeft2Template(*context, settings, log));
    QCOMPARE(context->fetchAll("Design").size(), 13);
    QCOMPARE(titlesOf(context->fetchAll("Design"), true), (QStringList{"Classic", "Classic with Logo"}));
    QVERIFY(settings.boolean("isKeft2TemplateLoadingDone"));
    QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join('\n')));
    // The seeding is not the user's to undo: an undo would delete designs that are never seeded again.
    QVERIFY(!context->canUndo());
    // Inserting a record makes undo available, which shows that the empty undo stack above comes
    // from the seeding and not from undo being off.
    context->insert("Invoice");
    QVERIFY(context->canUndo());

    // Saved, and the flags are on disk: a second start adds nothing.
    context.reset();
    // Reopening the file and rereading the settings from disk show that the designs and both flags
    // were written, not just held in memory.
    context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QCOMPARE(context->fetchAll("Design").size(), 13);
    UserDefaults reread(dir.filePath("prefs.plist"));
    QVERIFY(loadTemplates(*context, reread, log));
    QVERIFY(loadKeft2Template(*context, reread, log));
    QCOMPARE(context->fetchAll("Design").size(), 13);
}

void SeedingTest::setFlagsAddNothing()
{
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    settings.setValue("isFirstStoreLoadEverDone", true);
    settings.setValue("isKeft2TemplateLoadingDone", true);
    MemoryLog log;
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);

    // Even with every design deleted by the user.
    QVERIFY(loadTemplates(*context, settings, log));
    QVERIFY(loadKeft2Template(*context, settings, log));
    QVERIFY(context->fetchAll("Design").isEmpty());
}

void SeedingTest::unreadableFilesAreSkipped()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("designs"));
    const QString folder = dir.filePath("designs");
    QVariantMap otherClass = designDic("Other class");
    otherClass.insert("class", "Invoice");
    writeDesignFile(folder + "/A.design", otherClass);
    writeDesignFile(folder + "/B.design", designDic("No class"));
    QFile garbage(folder + "/C.design");
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // Starts with the binary property list header but is not one, so reading it fails.
    garbage.write("bplist00 but not really");
    garbage.close();
    QFile noDesign(folder + "/E.design");
    QVERIFY(noDesign.open(QIODevice::WriteOnly));
    // A valid archive without "designDic" is skipped like an unreadable file.
    noDesign.write(plist::archive(QVariantMap{{"somethingElse", designDic("x")}}));
    noDesign.close();

    UserDefaults settings(dir.filePath("prefs.plist"));
    MemoryLog log;
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    // The second member sets the default flag: A and B come from files with isDefault true yet end
    // up as no default. Designs are added in the list's order, and A is taken even though its
    // "class" is "Invoice".
    const QList<BuiltInDesign> designs{{"A", false}, {"C", true}, {"D", true}, {"E", true}, {"B", false}};
    QVERIFY(seedDesigns(*context, settings, log, setting::isFirstStoreLoadEverDone, designs, folder));

    QCOMPARE(titlesOf(context->fetchAll("Design")), (QStringList{"Other class", "No class"}));
    QCOMPARE(titlesOf(context->fetchAll("Design"), true), QStringList{});
    // There is one log line per skipped design, in list order: the garbage C, the absent D, and E
    // with no design in it.
    QCOMPARE(log.lines.size(), 3);
    QVERIFY(log.lines[0].contains("C") && log.lines[1].contains("D") && log.lines[2].contains("E"));
    // Two designs were added, so the flag is set despite the skips.
    QVERIFY(settings.value(setting::isFirstStoreLoadEverDone));
}

void SeedingTest::nothingAddedLeavesTheFlagUnset()
{
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    MemoryLog log;
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    // A missing folder adds nothing: the call returns false and the flag is not even written, so
    // the next start tries again; there is one log line per design, 12 in all.
    QVERIFY(!seedDesigns(*context, settings, log, setting::isFirstStoreLoadEverDone, firstRunDesigns(), dir.filePath("missing")));
    QVERIFY(!settings.contains(setting::isFirstStoreLoadEverDone));
    QVERIFY(context->fetchAll("Design").isEmpty());
    QCOMPARE(log.lines.size(), 12);
}

void SeedingTest::failedSaveLeavesTheFlagUnsetAndNothingPending()
{
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    MemoryLog log;
    QString error;
    const QString storePath = dir.filePath("Keft.zdat");
    auto context = ObjectContext::open(storePath, &error);
    QVERIFY2(context, qPrintable(error));

    // Another connection holds the write lock, as a stuck process would.
    sqlite3 *other = nullptr;
    // A second SQLite connection running BEGIN EXCLUSIVE holds the database's write lock, so the
    // context's save during seeding fails.
    QCOMPARE(sqlite3_open(QFile::encodeName(storePath).constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const bool seeded = loadKeft2Template(*context, settings, log);
    // ROLLBACK ends the exclusive transaction and frees the lock before the retry below.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    QVERIFY(!seeded);
    QVERIFY(!settings.boolean("isKeft2TemplateLoadingDone"));
    // Nothing is left in the context: the failed insert does not stay pending, so the retry adds
    // the design once, not twice.
    QVERIFY(context->fetchAll("Design").isEmpty());
    QVERIFY(!log.lines.isEmpty());

    // The next start tries again and succeeds.
    QVERIFY(loadKeft2Template(*context, settings, log));
    QCOMPARE(titlesOf(context->fetchAll("Design")), QStringList{"Classic with Logo"});
}

void SeedingTest::printedLabelsFollowTheDesktopLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << false << "data-label=\"VAT ID\"";
    QTest::newRow("German") << true << "data-label=\"USt-IdNr.\""; // last: the tables stay installed
}

// A label a built-in design writes out itself, not through a setting, is still in the user's language.
void SeedingTest::printedLabelsFollowTheDesktopLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, label);
    if (german)
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
    QTemporaryDir dir;
    UserDefaults settings(dir.filePath("prefs.plist"));
    MemoryLog log;
    QString error;
    auto context = ObjectContext::open(dir.filePath("Keft.zdat"), &error);
    QVERIFY2(context, qPrintable(error));
    // The designs are seeded after the translations are installed, so their labels come out in the
    // language active at seeding time.
    QVERIFY(loadTemplates(*context, settings, log));
    QVERIFY(loadKeft2Template(*context, settings, log));
    for (const Record *design : context->fetchAll("Design")) {
        const QString page = design->text("invoice");
        // Any design that prints the client's VAT ID must carry the label in the current language.
        QVERIFY2(!page.contains("%CLIENTVATID%") || page.contains(label), qPrintable(design->text("title")));
        // The English words must be absent exactly when German is installed, so no built-in page
        // keeps an untranslated label.
        QVERIFY2(german != page.contains("VAT ID"), qPrintable(design->text("title")));
    }
}

QTEST_MAIN(SeedingTest)
#include "tst_seeding.moc"
