/*
 * Records each power request in order and always reports success.
 */
#include "support/fake_power.h"

namespace fake {

bool Power::request(platform::PowerRequest kind) {
    requests << kind;
    return true;
}

}  // namespace fake
