#pragma once

// For a check that something did not happen: it runs the event loop until everything that was already on its way
// when the check began has been handled, so what it would have caused has happened by then.

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>

namespace keft::test {

// Handles the events posted and the zero-time timers started before the call, then the events those posted in turn
// (a widget's update request waits behind every other posted event). False when the loop never got there.
inline bool eventsHandled()
{
    auto reached = std::make_shared<bool>(false);
    // A timer fires after the timers started before it; the call it posts runs after the events posted before it.
    // (QTimer::singleShot(0) would post the call at once, ahead of the timers.)
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, reached] {
        timer->deleteLater();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [reached] { *reached = true; }, Qt::QueuedConnection);
    });
    timer->start(0);
    if (!QTest::qWaitFor([reached] { return *reached; }))
        return false;
    QCoreApplication::sendPostedEvents();
    return true;
}

} // namespace keft::test
