/*
 * Saves the installed services, installs five of the fakes, and puts the saved set back on
 * destruction.
 */
#include "support/fake_platform.h"

namespace fake {

Platform::Platform() : previous_(platform::services()) {
    platform::install({&dialogs, &files, &system, &shell, &appearance});
}

Platform::~Platform() {
    platform::install(previous_);
}

}  // namespace fake
