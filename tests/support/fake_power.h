#pragma once
#include <QList>

#include "platform/power.h"
#include "support/fake_service.h"

namespace fake {

// Records shut-down and restart requests; nothing is shut down.
class Power : public Installed<platform::Power> {
public:
    bool request(platform::PowerRequest kind) override;
    QList<platform::PowerRequest> requests;
};

}  // namespace fake
