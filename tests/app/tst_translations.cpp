#include "translationtables.h"

#include "app/translations.h"
#include "records/helpers/localizedstring.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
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

    // One thing has one German name wherever it is named: in a menu, a hint, an alert or a printed label.
    void oneGermanNameForOneThing_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("account book") << "account book" << "Kontenbuch";
    }
    void oneGermanNameForOneThing()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        const QDir folder(QStringLiteral(KEFT_SOURCE_DIR "/resources/translations"));
        QStringList named, others;
        for (const QString &name : folder.entryList({QStringLiteral("*.ts")}, QDir::Files))
            for (const TableEntry &entry : test::tableEntriesOf(folder.filePath(name)))
                if (entry.source.contains(english, Qt::CaseInsensitive))
                    (entry.translation.contains(german, Qt::CaseInsensitive) ? named : others) << entry.translation;
        QVERIFY(!named.isEmpty());
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
