#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace keft::bench {

// The line a child process prints once its list shows rows.
inline constexpr char kRowsShownLine[] = "rows shown";

// Watches for the first painting of a list with rows and ends the process right after it: what comes later is not
// measured, and nothing is saved.
class FirstRowsWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_seen)
            return false;
        auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
        if (!view || view->viewport() != watched || !view->model() || view->model()->rowCount() == 0)
            return false;
        m_seen = true;
        // Once the painting is done.
        QTimer::singleShot(0, [] {
            std::printf("%s\n", kRowsShownLine);
            std::fflush(stdout);
            std::_Exit(0);
        });
        return false;
    }

private:
    bool m_seen = false;
};

inline void watchForFirstRows()
{
    QCoreApplication::instance()->installEventFilter(new FirstRowsWatch);
}

} // namespace keft::bench
