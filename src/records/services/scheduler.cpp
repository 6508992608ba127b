/*
 * Turns each scheduled task into a single-shot Qt timer on the main loop.
 */
#include "records/services/scheduler.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace keft {

void MainLoopScheduler::schedule(double seconds, std::function<void()> task, QObject *context)
{
    // Negative delays run at once, and seconds round to the nearest millisecond, so 0.0015 s gives
    // 2 ms.
    const int msecs = int(std::lround(std::max(0.0, seconds) * 1000.0));
    if (!context) {
        QTimer::singleShot(msecs, std::move(task));
        return;
    }
    QTimer::singleShot(msecs, context, std::move(task));
}

} // namespace keft
