#include "app/globals.h"

#include <memory>

#include "editing/find_text.h"

namespace {
std::unique_ptr<ProgramState> g_state;
}

void initGlobals() {
    g_state = std::make_unique<ProgramState>();
    editing::forgetFindText();
}

void releaseGlobals() {
    if (!g_state) return;
    g_state->playerControls.clear();
    g_state->playerSettings.clear();
    g_state.reset();
    editing::forgetFindText();
}

ProgramState& globals() {
    if (!g_state) initGlobals();
    return *g_state;
}
