#pragma once

#include "records/services/alerts.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace keft {

// A message box for the alert: the title as its bold text, the message below, both plain text (they quote
// client data). Buttons in the alert's order: the first is the default (Return), the second the alternate, the
// third the other; a "Cancel" button answers Escape. An alert without buttons gets "OK".
std::unique_ptr<QMessageBox> makeAlertBox(const Alert &alert, QWidget *parent);

// The index in the alert's buttons of the button that closed the box; without one (closed from outside), the
// Escape button's index, else the default button's.
int answerOf(const QMessageBox &box);

} // namespace keft
