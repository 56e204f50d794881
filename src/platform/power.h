#pragma once
// Shutting the machine down or restarting it.

#include "platform/service_slot.h"

namespace platform {

enum class PowerRequest { ShutDown = 1, Restart = 2 };

class Power {
public:
    virtual ~Power() = default;
    // Asks the system to shut down or restart; false when it could not be asked.
    virtual bool request(PowerRequest kind) = 0;
};

inline Power& power() {
    return *serviceSlot<Power>();
}

// The Linux service (linux_power.cpp).
Power* linuxPower();

}  // namespace platform
