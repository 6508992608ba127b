#pragma once

#include "records/services/scheduler.h"

#include <functional>

namespace keft {

// Runs `block` once on the main loop after `seconds`, through the injected scheduler so tests need not wait.
inline void performBlockOnMainQueueAfterDelay(Scheduler &scheduler, std::function<void()> block, double seconds)
{
    scheduler.schedule(seconds, std::move(block));
}

} // namespace keft
