#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace keft {

// One alert as the user sees it. Texts are already translated by the caller (tr()).
struct Alert
{
    QString title;
    QString message;
    QStringList buttons; // first is the default button, then the alternate, then the other
};

// The answer to an alert: the index of the pressed button in Alert::buttons.
enum AlertAnswer { DefaultButton = 0, AlternateButton = 1, OtherButton = 2 };

// Modal alerts and document-modal sheets. A sheet's answer arrives through the callback (possibly later).
class Alerts
{
public:
    virtual ~Alerts() = default;
    virtual int runModal(const Alert &alert) = 0;
    virtual void showSheet(const Alert &alert, std::function<void(int answer)> done) = 0;
};

} // namespace keft
