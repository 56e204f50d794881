#include "app/globals.h"

#include <memory>

#include "app/splash_window.h"

namespace {
std::unique_ptr<ProgramState> g_state;
}

void initGlobals() {
    g_state = std::make_unique<ProgramState>();
    resetSplashState();
}

void releaseGlobals() {
    resetSplashState();
    g_state.reset();
}

ProgramState& globals() {
    if (!g_state) initGlobals();
    return *g_state;
}
