#pragma once

#include <QByteArray>
#include <QString>

namespace keft {

// A file that the user or a link names, opened for reading. Only a regular file is read, links followed: a pipe
// would hold the open or the read until another program writes to it, a device such as /dev/zero never ends, and
// a folder or a loop of links holds nothing to read. The open never waits for a writer, and the kind is taken from
// what was opened, so a file swapped for another after a look at its name is judged as what is read.
class InputFile
{
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // False, with errorString() saying why, for anything but a regular file that can be read.
    bool open(const QString &path);
    // The size the file had when it was opened.
    qint64 size() const { return m_size; }
    // The whole file when it holds at most `limit` bytes, also when it grew since it was opened.
    bool readAll(qint64 limit, QByteArray *bytes);
    // Copies the whole file to a new file `target`, made 0600 (nothing may be there); removed again on failure.
    bool copyTo(const QString &target);
    const QString &errorString() const { return m_error; }

private:
    bool failed(const QString &error);

    QString m_path;
    int m_fd = -1;
    qint64 m_size = 0;
    QString m_error;
};

// Opens and reads the file at `path` when it is a regular file of at most `limit` bytes.
bool readInputFile(const QString &path, qint64 limit, QByteArray *bytes, QString *error);

} // namespace keft
