#pragma once

#include "records/services/scheduler.h"

#include <vector>

namespace keft {

// Collects the calls and runs them on request, in time order (equal times in the order scheduled).
class ManualScheduler final : public Scheduler
{
public:
    struct Entry
    {
        double at;
        std::function<void()> task;
    };

    void schedule(double seconds, std::function<void()> task, QObject *context = nullptr) override;
    // Runs every call due up to `seconds` from now, including those scheduled meanwhile.
    void advance(double seconds);
    void runAll();
    const std::vector<Entry> &pending() const { return m_pending; }

private:
    std::vector<Entry> m_pending;
    double m_now = 0;
};

} // namespace keft
