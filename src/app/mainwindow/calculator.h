#pragma once

#include <QStringList>

namespace keft {

class Alerts;
class Desktop;

// The desktop's calculator: the command of the first desktop entry in `applicationFolders` (the XDG applications
// folders when empty) whose categories name a calculator, the well-known ones first; empty when none is installed.
QStringList calculatorCommand(const QStringList &applicationFolders = {});

// Starts the calculator as a program of its own; tells the user when there is none or it does not start.
void calculatorButtonAction(Desktop &desktop, Alerts &alerts, const QStringList &applicationFolders = {});

} // namespace keft
