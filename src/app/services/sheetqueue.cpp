/*
 * Shows one window's sheets, or the application's, one at a time. of() finds or creates the queue
 * as a direct child of the top-level window or of the application. present and presentKept add
 * entries through enqueue, and showNext opens the front entry only when nothing is current and no
 * other application-modal widget is up. Owned sheets move the queue on when they are destroyed,
 * kept sheets when they are hidden, and both go through a queued showNext.
 */
#include "app/services/sheetqueue.h"

#include "app/services/sheetframe.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace keft {

SheetQueue::SheetQueue(QObject *owner, bool windowModal)
    : QObject(owner), m_windowModal(windowModal)
{
}

SheetQueue *SheetQueue::of(QWidget *window)
{
    // Keyed on the top-level window, so a button inside the window and the window itself get the
    // same queue.
    QObject *owner = window ? static_cast<QObject *>(window->window()) : QCoreApplication::instance();
    if (auto *queue = owner->findChild<SheetQueue *>(QString(), Qt::FindDirectChildrenOnly))
        return queue;
    return new SheetQueue(owner, window != nullptr);
}

void SheetQueue::present(QDialog *sheet)
{
    dressAsSheet(*sheet, m_windowModal ? qobject_cast<QWidget *>(parent()) : nullptr);
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    enqueue({sheet, {}});
}

void SheetQueue::presentKept(QDialog *sheet, std::function<void()> open)
{
    // A kept sheet that is already up runs its open function again rather than queuing a second
    // entry. One that is still waiting keeps the open function it was first queued with.
    if (sheet == m_current) {
        open();
        return;
    }
    const bool waiting = std::any_of(m_waiting.begin(), m_waiting.end(),
                                     [sheet](const Entry &entry) { return entry.sheet == sheet; });
    if (!waiting)
        enqueue({sheet, std::move(open)});
}

// UniqueConnection means a kept sheet queued a second time does not connect destroyed twice.
void SheetQueue::enqueue(Entry entry)
{
    // The next sheet opens once this one is gone, answered or deleted unanswered by its owner.
    connect(entry.sheet.data(), &QObject::destroyed, this, &SheetQueue::showNextLater, Qt::UniqueConnection);
    m_waiting.push_back(std::move(entry));
    showNext();
}

void SheetQueue::showNextLater()
{
    // Queued, so a sheet being destroyed or hidden has finished, and every handler of finished has
    // run, before the next one opens.
    QMetaObject::invokeMethod(this, &SheetQueue::showNext, Qt::QueuedConnection);
}

bool SheetQueue::waitForApplicationModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    // Only another application-modal widget blocks the queue; the queue's own current sheet and
    // window-modal dialogs do not.
    if (!modal || modal == m_current || modal->windowModality() != Qt::ApplicationModal)
        return false;
    // The filter and the destroyed connection are set up once per blocker, so repeated calls while
    // it stays up add nothing.
    if (m_blocker != modal) {
        m_blocker = modal;
        modal->installEventFilter(this);
        connect(modal, &QObject::destroyed, this, &SheetQueue::showNextLater, Qt::UniqueConnection);
    }
    return true;
}

void SheetQueue::showNext()
{
    // m_current is a QPointer, so an owned sheet that has been deleted leaves it null and lets the
    // next one open.
    if (m_current || m_waiting.empty() || waitForApplicationModal())
        return;
    while (!m_waiting.empty()) {
        Entry next = std::move(m_waiting.front());
        m_waiting.pop_front();
        // Entries whose dialog was deleted while waiting are skipped.
        if (!next.sheet)
            continue;
        m_current = next.sheet;
        m_currentKept = bool(next.open);
        if (m_currentKept) {
            // The filter goes on before open runs, so a hide that happens during open is still
            // seen.
            next.sheet->installEventFilter(this);
            next.open();
            // If open did not leave the sheet visible, the sheet is dropped and the loop tries the
            // next entry.
            if (next.sheet->isVisible())
                return;
            next.sheet->removeEventFilter(this);
            m_current = nullptr;
        } else if (m_windowModal) {
            // QDialog::open makes the sheet window-modal and returns at once.
            next.sheet->open();
            return;
        } else {
            next.sheet->setWindowModality(Qt::ApplicationModal);
            next.sheet->show();
            return;
        }
    }
}

bool SheetQueue::eventFilter(QObject *watched, QEvent *event)
{
    // Only hides made by the program count. A spontaneous hide from the window system, such as
    // minimising, leaves the queue waiting.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        if (watched == m_blocker) {
            watched->removeEventFilter(this);
            m_blocker = nullptr;
            showNextLater();
        } else if (watched == m_current && m_currentKept) {
            watched->removeEventFilter(this);
            m_current = nullptr;
            showNextLater();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace keft
