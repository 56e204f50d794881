#pragma once
// The user's own folder for temporary files.

#include <QString>

#include "platform/service_slot.h"

namespace platform {

class TempFolder {
public:
    virtual ~TempFolder() = default;
    // Ends in a separator; empty when no private folder can be had.
    virtual QString temporaryFolder() = 0;
};

inline TempFolder& tempFolder() {
    return service<TempFolder>();
}
TempFolder& linuxTempFolder();

}  // namespace platform
