#pragma once

namespace keft {

// What a screen reader reads and does in Keft's windows, where the framework's own accessible interfaces fall
// short: a button's action does what its click does, a combo box reads as what it sets, and a popup panel is in the
// application's tree while it is shown. Installed once per application, before its windows are made.
void installAccessibleInterfaces();

} // namespace keft
