#pragma once
// Addresses recorded, never opened.

#include <QStringList>

#include "platform/shell.h"

namespace fake {

class Shell : public platform::Shell {
public:
    bool openAddress(const QString& address) override {
        opened << address;
        return true;
    }
    QStringList opened;
};

}  // namespace fake
