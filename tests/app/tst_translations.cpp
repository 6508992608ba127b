#include "app/translations.h"
#include "records/helpers/localizedstring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>
#include <QXmlStreamReader>

using namespace keft;

namespace {

struct Entry
{
    QString context;
    QString source;
    QString translation;
};

QList<Entry> entriesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            entry.context = xml.readElementText();
        else if (xml.name() == u"source")
            entry.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.append(entry);
        }
    }
    return entries;
}

} // namespace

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
        QVERIFY(files.size() > 1);
        QHash<QString, std::pair<QString, QString>> seen; // context and source → file and translation
        QStringList conflicts;
        for (const QString &name : files) {
            const QList<Entry> entries = entriesOf(folder.filePath(name));
            QVERIFY2(!entries.isEmpty(), qPrintable(name));
            for (const Entry &entry : entries) {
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
};

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
