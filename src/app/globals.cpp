#include "app/globals.h"

#include <memory>

#include "screenshot/capture_state.h"

namespace {
std::unique_ptr<ProgramState> g_state;
}

void initGlobals() {
    g_state = std::make_unique<ProgramState>();
}

void releaseGlobals() {
    if (!g_state) return;
    g_state->playerControls.clear();
    g_state->playerSettings.clear();
    screenshot::releaseScreenshotState();
    g_state.reset();
}

ProgramState& globals() {
    if (!g_state) initGlobals();
    return *g_state;
}
