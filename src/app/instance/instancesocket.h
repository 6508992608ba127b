#pragma once

#include <string>

// The socket a running Keft listens on, and the client side of a hand-over: the C library alone, so that the
// launcher needs no library loaded before it hands a link over.
namespace keft::instancesocket {

// The launcher the desktop starts and the application it becomes when no Keft runs, side by side in one folder.
inline constexpr char kLauncherProgram[] = "keft";
inline constexpr char kApplicationProgram[] = "keft-app";

// The file `name` in the user's runtime folder: $XDG_RUNTIME_DIR; $TMPDIR, else /tmp, when that is unset.
std::string runtimeFile(const char *name);

// runtimeFile("com.zembrova.Keft.socket").
std::string path();

// Sends `message` (lines of UTF-8 text) to the Keft listening at `socketPath`; false when none answers within two
// seconds.
bool send(const std::string &message, const std::string &socketPath);

} // namespace keft::instancesocket
