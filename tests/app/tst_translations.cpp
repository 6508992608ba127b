#include "translationtables.h"

#include "app/translations.h"
#include "records/helpers/localizedstring.h"
#include "records/plist/plistfile.h"
#include "widgets/mnemonic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

using namespace keft;

using test::TableEntry;

// The desktop's language picks the string tables; the English text is the key and comes back where none applies.
class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void germanTablesAreInstalled()
    {
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)) > 0);
        QCOMPARE(localizedString("Error!"), QStringLiteral("Fehler!"));
        QCOMPARE(localizedString("A text no table knows"), QStringLiteral("A text no table knows"));
    }

    // Qt's own dialogs (file and print dialogs) and standard buttons speak the desktop's language too.
    void qtDialogsAreGerman_data()
    {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("file dialog folder") << QByteArray("QFileDialog") << QByteArray("Look in:") << "Suchen in:";
        QTest::newRow("file dialog name") << QByteArray("QFileDialog") << QByteArray("File &name:") << "Datei&name:";
        QTest::newRow("standard button") << QByteArray("QPlatformTheme") << QByteArray("Cancel") << "Abbrechen";
        QTest::newRow("print dialog") << QByteArray("QPrintDialog") << QByteArray("Print") << "Drucken";
    }

    void qtDialogsAreGerman()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, english);
        QFETCH(QString, german);
        installTranslations(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QCoreApplication::translate(context.constData(), english.constData()), german);
    }

    void englishNeedsNoTable()
    {
        QCOMPARE(installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    }

    // Only the first loaded table answers a text: one that two areas translate differently would read one way
    // or the other depending on the order the files load in.
    void everyTextHasOneTranslationAcrossTheTables()
    {
        const QDir folder(QStringLiteral(KEFT_SOURCE_DIR "/resources/translations"));
        const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        QHash<QString, std::pair<QString, QString>> seen; // context and source → file and translation
        QStringList conflicts;
        for (const QString &name : files) {
            const QList<TableEntry> entries = test::tableEntriesOf(folder.filePath(name));
            QVERIFY2(!entries.isEmpty(), qPrintable(name));
            for (const TableEntry &entry : entries) {
                const QString key = entry.context + QLatin1Char('\x04') + entry.source;
                const auto it = seen.constFind(key);
                if (it == seen.cend())
                    seen.insert(key, {name, entry.translation});
                else if (it->second != entry.translation)
                    conflicts << QStringLiteral("\"%1\": %2 \"%3\", %4 \"%5\"")
                                     .arg(entry.source, it->first, it->second, name, entry.translation);
            }
        }
        QVERIFY2(conflicts.isEmpty(), qPrintable(conflicts.join(QLatin1Char('\n'))));
    }

    // One thing has one German name wherever it is named: in a menu, a hint, an alert, a printed label or a text
    // of the German defaults. A row: the English texts that name the thing, the German term every translation of
    // them uses, the variants none of them may use, and the German defaults that name the thing on a document.
    void oneGermanNameForOneThing_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("defaults");
        QTest::newRow("account book") << "account book" << "Kontenbuch" << "" << QStringList();
        QTest::newRow("payment reminder") << "reminder" << "Zahlungserinnerung" << "Mahnung|(?<!zahlungs)erinnerung"
                                          << QStringList{"locReminder"};
        QTest::newRow("line of a document") << "\\bitems?\\b" << "Position" << "Artikel"
                                            << QStringList{"tempSlipMisc"};
        QTest::newRow("catalogue") << "catalogue|recent items" << "Katalog" << "Artikel" << QStringList();
        QTest::newRow("shipping") << "shipping" << "Versand" << "" << QStringList{"locShipping"};
        QTest::newRow("dispatch") << "dispatch" << "liefer" << "versand|versend" << QStringList{"locDispatched"};
        QTest::newRow("sent") << "^sent\\b|\\bas (already )?sent\\b" << "versendet" << "gesendet" << QStringList();
        QTest::newRow("overdue") << "overdue" << "überfällig" << "" << QStringList{"locOverdue"};
        QTest::newRow("due date") << "due date" << "Fälligkeitsdatum" << "Fällig am" << QStringList();
        QTest::newRow("saving") << "\\bsaved?\\b" << "speicher" << "\\bsichern\\b|gesichert" << QStringList();
        QTest::newRow("mail") << "\\bmail(ed)?\\b" << "E-Mail" << "mailen" << QStringList();
        QTest::newRow("manual") << "\\bmanuals?\\b" << "Handb[uü]ch" << "Anleitung" << QStringList();
        QTest::newRow("the alert about the manual") << "^RTFM$" << "Handbuch" << "RTFM" << QStringList();
        QTest::newRow("screencast") << "screencast" << "Video" << "Screencast" << QStringList();
        QTest::newRow("updates") << "update" << "aktualisier" << "update" << QStringList();
        QTest::newRow("undoing") << "\\bundo(ne)?\\b" << "widerruf" << "rückgängig" << QStringList();
        QTest::newRow("legal name") << "legal name" << "Rechtlicher Name" << "Firmenname" << QStringList();
        QTest::newRow("file menu") << "^file$|'file\\b" << "Datei" << "Ablage" << QStringList();
        QTest::newRow("ellipsis") << "…" << "…" << "\\s…|\\.\\.\\." << QStringList();
    }
    void oneGermanNameForOneThing()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QFETCH(QString, wrong);
        QFETCH(QStringList, defaults);
        const QRegularExpression names(english, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression term(german, QRegularExpression::CaseInsensitiveOption);
        const QRegularExpression variant(wrong.isEmpty() ? QStringLiteral("(?!)") : wrong,
                                         QRegularExpression::CaseInsensitiveOption);
        QVERIFY(names.isValid() && term.isValid() && variant.isValid());
        QStringList named, others;
        const QDir folder(QStringLiteral(KEFT_SOURCE_DIR "/resources/translations"));
        for (const QString &name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files))
            for (const TableEntry &entry : test::tableEntriesOf(folder.filePath(name))) {
                // Read as shown: a menu's letter for Alt is no part of the word.
                const QString source = withoutMnemonic(entry.source);
                const QString translation = withoutMnemonic(entry.translation);
                // A link is an address, not a word anyone reads.
                if (source.contains(names) && !source.startsWith(QLatin1String("http")))
                    (translation.contains(term) && !translation.contains(variant) ? named : others) << translation;
            }
        QFile file(QStringLiteral(":/defaults/defaultPrefsGerman.plist"));
        QVariant germanDefaults;
        QString error;
        QVERIFY2(file.open(QIODevice::ReadOnly) && plist::readAny(file.readAll(), &germanDefaults, &error),
                 qPrintable(error));
        for (const QString &key : defaults) {
            const QString text = germanDefaults.toMap().value(key).toString();
            (text.contains(term) && !text.contains(variant) ? named : others) << key + QStringLiteral(": ") + text;
        }
        QVERIFY(!named.isEmpty());
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
