#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace keft {

// Every fixed delay of the application goes through this, so logic that waits is tested without waiting.
class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // Runs `task` on the main loop after `seconds`; `context` (may be null) cancels the call when destroyed.
    virtual void schedule(double seconds, std::function<void()> task, QObject *context = nullptr) = 0;
};

class MainLoopScheduler final : public Scheduler
{
public:
    void schedule(double seconds, std::function<void()> task, QObject *context = nullptr) override;
};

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
