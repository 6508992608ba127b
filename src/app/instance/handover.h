#pragma once

#include <QString>
#include <QStringList>

// What a later start of Keft hands to the one already running (the application's side; the launcher hands links
// over with instancesocket alone).
namespace keft {

// "$XDG_RUNTIME_DIR/com.zembrova.Keft.socket" (instancesocket::path()).
QString instanceSocketPath();

// The files among the program's arguments: everything but options and the application's own "keft:" links.
QStringList filesToOpen(const QStringList &arguments);

// The "keft:" links among the arguments, then the files as absolute paths: what a running Keft is handed.
QStringList instanceRequests(const QStringList &arguments);

// Sends `requests` to a running instance, one UTF-8 line each; no requests send one empty line, the request to come
// to the front. False when none answers within two seconds.
bool handOverRequests(const QStringList &requests, const QString &path = instanceSocketPath());

} // namespace keft
