#pragma once

class MainWindow;

namespace app {

// The start routine: creates the program-wide state, registers its clean-up,
// opens the main window and runs the message loop. Returns the exit code.
int programEntry(int argc, char** argv);

// Builds the main window and runs its created handler (the welcome window, the
// stored options); the window is visible once the welcome window has closed.
MainWindow* openMainWindow();

}  // namespace app
