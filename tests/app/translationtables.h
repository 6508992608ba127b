#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace keft::test {

// One message of a string table file as written: its context, English source and translation.
struct TableEntry
{
    QString context;
    QString source;
    QString translation;
};

inline QList<TableEntry> tableEntriesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<TableEntry> entries;
    TableEntry entry;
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

// The project's string table files of one language ("de"), by name.
inline QStringList tableFiles(const QString &language)
{
    const QDir folder(QStringLiteral(KEFT_SOURCE_DIR "/resources/translations"));
    QStringList paths;
    for (const QString &name : folder.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

} // namespace keft::test
