/*
 * Records each command line in order and always reports success.
 */
#include "support/fake_process_starter.h"

namespace fake {

bool ProcessStarter::start(const QString& commandLine) {
    started << commandLine;
    return true;
}

}  // namespace fake
