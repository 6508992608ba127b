/*
 * Gathers the ".vcf" files below a contacts folder depth first, entries sorted by name, then reads
 * each file up to the size bound and parses it with readVCards. Every resulting card is stamped
 * with its file's path.
 */
#include "records/clients/contactsfolder.h"

#include "records/clients/vcardreader.h"
#include "records/helpers/inputfile.h"

#include <QDir>
#include <QStandardPaths>

namespace keft {

namespace {

// The root has depth 0, so files up to four folder levels below it are found; symbolic links to
// folders are not entered, which keeps a link loop from recursing.
constexpr int kMaxDepth = 4;

void collectFiles(const QString &folder, int depth, QStringList *files)
{
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Checked before each entry, so the list never passes kMaxContactFiles and every enclosing
        // call stops at its next entry.
        if (files->size() >= kMaxContactFiles)
            return;
        if (entry.isDir()) {
            if (depth < kMaxDepth && !entry.isSymLink())
                collectFiles(entry.filePath(), depth + 1, files);
        } else if (entry.suffix().compare(QLatin1String("vcf"), Qt::CaseInsensitive) == 0) {
            files->append(entry.filePath());
        }
    }
}

Contact unreadable(const QString &file)
{
    Contact contact;
    contact.readable = false;
    contact.sourceFile = file;
    return contact;
}

} // namespace

QString defaultContactsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/contacts");
}

QList<Contact> readContactsFolder(const QString &folder)
{
    QStringList files;
    collectFiles(folder, 0, &files);
    QList<Contact> contacts;
    for (const QString &path : std::as_const(files)) {
        InputFile file;
        QByteArray bytes;
        // A file that cannot be opened, is too large or fails to read still shows as one
        // unreadable card carrying its path.
        if (!file.open(path) || file.size() > kMaxContactFileBytes || !file.readAll(kMaxContactFileBytes, &bytes)) {
            contacts.append(unreadable(path));
            continue;
        }
        for (Contact &contact : readVCards(bytes)) {
            contact.sourceFile = path;
            contacts.append(std::move(contact));
        }
    }
    return contacts;
}

} // namespace keft
