#pragma once

namespace keft {

// The application's name, maker and version, as the desktop, the settings and the About window read them.
void nameApplication();

// Starts the GUI application and returns its exit code.
int runApplication(int argc, char *argv[]);

} // namespace keft
