/*
 * Shows alerts as message boxes. runModal blocks in exec and returns the answer. showSheet hands
 * the box to its window's sheet queue and reports the answer through the callback once the box
 * finishes.
 */
#include "app/services/widgetalerts.h"

#include "app/services/alertbox.h"
#include "app/services/sheetqueue.h"

#include <QMessageBox>

namespace keft {

int WidgetAlerts::runModal(const Alert &alert)
{
    const auto box = makeAlertBox(alert, m_window);
    box->exec();
    return answerOf(*box);
}

void WidgetAlerts::showSheet(const Alert &alert, std::function<void(int)> done)
{
    QWidget *window = m_window ? m_window->window() : nullptr;
    QMessageBox *box = makeAlertBox(alert, window).release();
    QObject::connect(box, &QDialog::finished, box, [box, done = std::move(done)] {
        if (done)
            done(answerOf(*box));
    });
    SheetQueue::of(window)->present(box);
}

} // namespace keft
