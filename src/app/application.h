#pragma once

namespace keft {

// Starts the GUI application and returns its exit code.
int runApplication(int argc, char *argv[]);

} // namespace keft
