#pragma once

namespace keft {

// A screen reader's "Toggle" on a checkable push or tool button (a toolbar tab, a preferences pane) does what a
// click does. The framework's own toggle only flips the check mark, and the command behind the button never runs.
// Installed once per application, before its windows are made.
void installClickingToggles();

} // namespace keft
