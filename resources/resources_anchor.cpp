// Keeps the resource library non-empty while it has no .qrc files of its own.
