#pragma once

#include <functional>

namespace keft {

// Turns SIGTERM, SIGINT and SIGHUP into a call of `quit` on the application's event loop, the same request to
// end the run that the Quit command makes.
void onTerminationSignals(std::function<void()> quit);

} // namespace keft
