#pragma once
// Launcher files written to the disk.

#include <QString>

namespace platform {

// Writes the entry to path, replacing a file there only once the new one is
// complete; executable marks it as a launcher the user trusts to run. False
// when it could not be written.
bool writeLauncher(const QString& path, const QString& name, const QString& program,
                   bool executable);

}  // namespace platform
