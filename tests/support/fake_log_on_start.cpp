/*
 * Adds or removes entries only while succeeds is set; removing an absent name returns false.
 */
#include "support/fake_log_on_start.h"

namespace fake {

bool LogOnStart::add(const QString& name, const QString& program) {
    if (!succeeds) return false;
    entries.insert(name, program);
    return true;
}

bool LogOnStart::remove(const QString& name) {
    return succeeds && entries.remove(name) > 0;
}

}  // namespace fake
