#pragma once

#include <functional>

namespace keft {

// Runs a command of the document the way the main window runs its own: edits still in a field handed over first,
// the window showing the result (list, totals, actions) after.
using Perform = std::function<void(const std::function<void()> &command)>;

} // namespace keft
