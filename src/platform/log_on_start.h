#pragma once
// Starting a program when the user logs on.

#include <QString>

#include "platform/service_slot.h"

namespace platform {

class LogOnStart {
public:
    virtual ~LogOnStart() = default;
    // Registers program (its full path) to start at log-on under name, replacing
    // an entry of that name; false when it could not be registered.
    virtual bool add(const QString& name, const QString& program) = 0;
    // Removes the entry of that name; false when there was none or it stays.
    virtual bool remove(const QString& name) = 0;
};

inline LogOnStart& logOnStart() {
    return *serviceSlot<LogOnStart>();
}

// --- linux_log_on_start.cpp

// The user's autostart folder: $XDG_CONFIG_HOME/autostart (~/.config/autostart).
QString autostartFolder();

// The Linux service: one desktop entry per name in autostartFolder().
LogOnStart* linuxLogOnStart();

}  // namespace platform
