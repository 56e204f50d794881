/*
 * Records each launch's name and route; always reports success.
 */
#include "support/fake_program_launcher.h"

namespace fake {

bool ProgramLauncher::launch(const QString& name, platform::LaunchVia via) {
    launched << Launch{name, via};
    return true;
}

}  // namespace fake
