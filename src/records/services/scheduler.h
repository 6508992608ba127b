#pragma once

#include <QObject>

#include <functional>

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

} // namespace keft
