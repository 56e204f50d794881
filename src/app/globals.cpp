#include "app/globals.h"

#include <memory>

#include "media/player_objects.h"

namespace {
std::unique_ptr<ProgramState> g_state;
}

void initGlobals() {
    g_state = std::make_unique<ProgramState>();
}

void releaseGlobals() {
    media::releaseMediaState();
    if (!g_state) return;
    g_state->playerControls.clear();
    g_state->playerSettings.clear();
    g_state.reset();
}

ProgramState& globals() {
    if (!g_state) initGlobals();
    return *g_state;
}
