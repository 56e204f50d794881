#pragma once
// Starts and releases the program-wide state, which this file does not hold:
// each folder keeps its own values beside its windows, and these routines call
// each folder's own start and clean-up, once before the main window and once
// when the program ends.

namespace app {

void initGlobals();
void releaseGlobals();

}  // namespace app
