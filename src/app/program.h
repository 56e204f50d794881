#pragma once

// The start routine: creates the program-wide state, registers its clean-up,
// opens the main window and runs the message loop. Returns the exit code.
int programEntry(int argc, char** argv);
