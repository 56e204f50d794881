/*
 * Counts each desktop-folder query and records each shortcut request, answering with the test-set
 * fields.
 */
#include "support/fake_shortcuts.h"

namespace fake {

QString Shortcuts::desktopFolder() {
    ++desktopQueries;
    return desktop;
}

bool Shortcuts::create(const QString& path, const QString& name, const QString& target) {
    created << Shortcut{path, name, target};
    return succeeds;
}

}  // namespace fake
