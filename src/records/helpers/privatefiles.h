#pragma once

#include <QString>

class QFileDevice;

namespace keft {

// Who may read a file Keft writes. The files Keft keeps itself hold client data and are the user's alone (0600).
// A file the user saves to a place of their choice is theirs to share as they share their other files: it takes
// the mode the user's umask gives every new file (0666 & ~umask), as it would from any other program.
enum class FileMode { Private, UsersChoice };

// Gives a file that is open for writing (a temporary file, before it takes its name) the mode `mode` asks for.
bool applyFileMode(QFileDevice &file, FileMode mode);
// The same for the file at `path`.
bool applyFileMode(const QString &path, FileMode mode);

} // namespace keft

// Files and folders that hold client data are the user's alone: files are made 0600 and folders 0700. The
// modes are given where the file or folder is created, so the user's umask can only make them tighter.
namespace keft::privatefiles {

// Creates `folder` and each missing level above it with mode 0700; true when it is a folder afterwards.
bool makeFolder(const QString &folder);

// Creates `file` empty with mode 0600 unless something is there already; programs that create a file with a
// wider mode of their own (SQLite: 0644) then open the file as it is.
void createFile(const QString &file);

} // namespace keft::privatefiles
