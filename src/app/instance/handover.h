#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// What a later start of Keft hands to the one already running (the application's side; the launcher hands links
// over with instancesocket alone).
namespace keft {

// "$XDG_RUNTIME_DIR/com.zembrova.Keft.socket" (instancesocket::path()).
QString instanceSocketPath();

// The files among the program's arguments: everything but options and the application's own "keft:" links.
QStringList filesToOpen(const QStringList &arguments);

// The "keft:" links among the arguments, then the files as absolute paths: what a running Keft is handed.
QStringList instanceRequests(const QStringList &arguments);

class OwnerLock;

// Sends `requests` to a running instance, one UTF-8 line each; no requests send one empty line, the request to come
// to the front. False when none answers within two seconds.
bool handOverRequests(const QStringList &requests, const QString &path = instanceSocketPath());

enum class StartRole { Owner, HandedOver, OwnerSilent };

// What a start is: the owner of the store, when it takes `lock` (or the lock cannot be had at all, so nothing can
// tell), or a start that handed `requests` over to the owner. An owner that holds the lock but does not answer yet
// is starting or ending: it is asked again until it answers or ends. OwnerSilent: it did neither for `patience`.
StartRole handOverOrTakeOwnership(const QStringList &requests, OwnerLock &lock, std::chrono::milliseconds patience,
                                  const QString &path = instanceSocketPath());

} // namespace keft
