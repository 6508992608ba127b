#pragma once

namespace keft {

// Turns SIGTERM, SIGINT and SIGHUP into a normal quit of the application's event loop.
void quitOnTerminationSignals();

} // namespace keft
