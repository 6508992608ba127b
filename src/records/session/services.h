#pragma once

#include "records/services/alerts.h"
#include "records/services/clock.h"
#include "records/services/desktop.h"
#include "records/services/filepanels.h"
#include "records/services/log.h"
#include "records/services/scheduler.h"

namespace keft {

// The outside world as the domain logic sees it; the application passes real ones, tests pass fakes.
struct Services
{
    Clock &clock;
    Scheduler &scheduler;
    Alerts &alerts;
    FilePanels &filePanels;
    Desktop &desktop;
    Log &log;
};

} // namespace keft
