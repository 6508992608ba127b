#pragma once

#include <sys/types.h>

namespace keft {

class Log;

// The web engine refuses to start for root with its sandbox ("Running as root without --no-sandbox is not
// supported"), which ended every run of root's. For root it starts without it, which our pages allow: documents
// render with JavaScript off and nothing reaches the network. Says so in `log`; call once, before the engine
// starts. Returns whether the sandbox is off for that reason.
bool startEngineWithoutSandboxForRoot(uid_t effectiveUser, Log &log);

} // namespace keft
