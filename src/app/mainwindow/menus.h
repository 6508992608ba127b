#pragma once

class QMenuBar;

namespace keft {

class ActionRegistry;

// Fills the menu bar with the registry's actions: Keft, File, Edit, Document, View, Window and Help.
void buildMenus(QMenuBar &bar, const ActionRegistry &actions);

} // namespace keft
