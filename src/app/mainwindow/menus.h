#pragma once

class QMenuBar;

namespace keft {

class ActionRegistry;

// Fills the menu bar with the registry's actions: Keft, File, Edit, Document, View, Window and Help, each title and
// item with its letter for the keyboard; F10 in the bar's window opens the first menu.
void buildMenus(QMenuBar &bar, const ActionRegistry &actions);

} // namespace keft
