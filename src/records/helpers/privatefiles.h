#pragma once

#include <QString>

class QFileDevice;

// Files and folders that hold client data are the user's alone: files are made 0600 and folders 0700. The
// modes are given where the file or folder is created, so the user's umask can only make them tighter.
namespace keft::privatefiles {

// Creates `folder` and each missing level above it with mode 0700; true when it is a folder afterwards.
bool makeFolder(const QString &folder);

// Creates `file` empty with mode 0600 unless something is there already; programs that create a file with a
// wider mode of their own (SQLite: 0644) then open the file as it is.
void createFile(const QString &file);

// Drops the group's and others' bits of a file that is open for writing (a QSaveFile's temporary file, before
// its commit).
bool restrictToOwner(QFileDevice &file);

} // namespace keft::privatefiles
