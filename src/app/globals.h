#pragma once
// Program-wide state: what outlives any one window. Each folder keeps its own
// values beside its windows; these routines start and release them all, once
// before the main window and once when the program ends.

namespace app {

void initGlobals();
void releaseGlobals();

}  // namespace app
