#pragma once

#include "records/services/alerts.h"

#include <QPointer>
#include <QWidget>

namespace keft {

// Alerts as message boxes. Modal alerts block until answered; sheets are window-modal on the given window,
// queued behind the window's other sheets, and answer through their callback.
class WidgetAlerts final : public Alerts
{
public:
    // `window` carries the sheets and parents the modal alerts; without one, sheets are application-modal.
    explicit WidgetAlerts(QWidget *window = nullptr) : m_window(window) {}

    int runModal(const Alert &alert) override;
    void showSheet(const Alert &alert, std::function<void(int answer)> done) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace keft
