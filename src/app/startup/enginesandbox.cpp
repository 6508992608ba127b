#include "app/startup/enginesandbox.h"

#include "records/services/log.h"

#include <QtGlobal>

namespace keft {

bool startEngineWithoutSandboxForRoot(uid_t effectiveUser, Log &log)
{
    if (effectiveUser != 0)
        return false;
    // Read by the engine when it starts, and inherited by its renderer processes.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    log.line(QStringLiteral("running as root: the web engine starts without its sandbox"));
    return true;
}

} // namespace keft
