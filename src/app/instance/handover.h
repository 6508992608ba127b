#pragma once

#include <QString>
#include <QStringList>

// What a later start of Keft hands to the one already running. Qt Core and a Unix socket only: the launcher does
// this before it loads any of the application's libraries, whose loading is most of a start.
namespace keft {

// The launcher the desktop starts and the application it becomes when no Keft runs, side by side in one folder.
inline const QString kLauncherProgram = QStringLiteral("keft");
inline const QString kApplicationProgram = QStringLiteral("keft-app");

// "$XDG_RUNTIME_DIR/com.zembrova.Keft.socket" (the temporary folder when the variable is unset).
QString instanceSocketPath();

// The files among the program's arguments: everything but options and the application's own "keft:" links.
QStringList filesToOpen(const QStringList &arguments);

// The "keft:" links among the arguments, then the files as absolute paths: what a running Keft is handed.
QStringList instanceRequests(const QStringList &arguments);

// Sends `requests` to a running instance, one UTF-8 line each; false when none answers within two seconds.
bool handOverRequests(const QStringList &requests, const QString &path = instanceSocketPath());

} // namespace keft
