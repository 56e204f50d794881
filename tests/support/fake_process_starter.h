#pragma once
#include <QStringList>

#include "platform/process_starter.h"
#include "support/fake_service.h"

namespace fake {

// Records the command lines handed over; nothing is started.
class ProcessStarter : public Installed<platform::ProcessStarter> {
public:
    bool start(const QString& commandLine) override;
    QStringList started;
};

}  // namespace fake
