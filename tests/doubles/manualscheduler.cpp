/*
 * Simulates time for code that schedules delayed calls. `schedule` stores each call with its due
 * time on a private clock. `advance` repeatedly takes the earliest due entry, moves the clock to
 * that entry's time and runs it. `runAll` keeps advancing until nothing is pending.
 */
#include "doubles/manualscheduler.h"

#include <QPointer>

#include <algorithm>

namespace keft {

void ManualScheduler::schedule(double seconds, std::function<void()> task, QObject *context)
{
    if (context) {
        // If the context object is destroyed before the call is due, the wrapped task does
        // nothing.
        QPointer<QObject> guard(context);
        task = [guard, inner = std::move(task)] {
            if (guard)
                inner();
        };
    }
    // A negative delay counts as zero, so the entry is due at the current time.
    m_pending.push_back({m_now + std::max(0.0, seconds), std::move(task)});
}

void ManualScheduler::advance(double seconds)
{
    const double until = m_now + seconds;
    for (;;) {
        // The minimum is searched again on each pass, so entries added by a running task join this
        // same advance. Among equal times, `min_element` returns the first, which keeps scheduling
        // order.
        auto next = std::min_element(m_pending.begin(), m_pending.end(),
                                     [](const Entry &a, const Entry &b) { return a.at < b.at; });
        if (next == m_pending.end() || next->at > until)
            break;
        // The entry is moved out and erased before it runs, because the task may push onto
        // `m_pending` and move the vector's storage.
        Entry entry = std::move(*next);
        m_pending.erase(next);
        m_now = entry.at;
        entry.task();
    }
    m_now = until;
}

void ManualScheduler::runAll()
{
    while (!m_pending.empty()) {
        auto last = std::max_element(m_pending.begin(), m_pending.end(),
                                     [](const Entry &a, const Entry &b) { return a.at < b.at; });
        // The loop repeats because running up to the latest due time can schedule further calls.
        advance(last->at - m_now);
    }
}

} // namespace keft
