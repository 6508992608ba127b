#include "app/services/sheetqueue.h"

#include "app/services/sheetframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

namespace keft {

SheetQueue::SheetQueue(QObject *owner, bool windowModal)
    : QObject(owner), m_windowModal(windowModal)
{
}

SheetQueue *SheetQueue::of(QWidget *window)
{
    QObject *owner = window ? static_cast<QObject *>(window->window()) : QCoreApplication::instance();
    if (auto *queue = owner->findChild<SheetQueue *>(QString(), Qt::FindDirectChildrenOnly))
        return queue;
    return new SheetQueue(owner, window != nullptr);
}

void SheetQueue::present(QDialog *sheet)
{
    dressAsSheet(*sheet, m_windowModal ? qobject_cast<QWidget *>(parent()) : nullptr);
    connect(sheet, &QDialog::finished, sheet, &QObject::deleteLater);
    // The next sheet opens once this one is gone, answered or deleted unanswered by its owner.
    connect(sheet, &QObject::destroyed, this,
            [this] { QMetaObject::invokeMethod(this, &SheetQueue::showNext, Qt::QueuedConnection); });
    m_waiting.emplace_back(sheet);
    if (!m_current)
        showNext();
}

void SheetQueue::showNext()
{
    if (m_current)
        return;
    while (!m_waiting.empty()) {
        QPointer<QDialog> next = m_waiting.front();
        m_waiting.pop_front();
        if (next) {
            m_current = next;
            if (m_windowModal) {
                next->open();
            } else {
                next->setWindowModality(Qt::ApplicationModal);
                next->show();
            }
            return;
        }
    }
}

} // namespace keft
