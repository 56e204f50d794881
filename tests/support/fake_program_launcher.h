#pragma once
#include <QList>
#include <QString>

#include "platform/program_launcher.h"
#include "support/fake_service.h"

namespace fake {

struct Launch {
    QString name;
    platform::LaunchVia via;
    bool operator==(const Launch& other) const { return name == other.name && via == other.via; }
};

// Records the programs asked for; nothing is started.
class ProgramLauncher : public Installed<platform::ProgramLauncher> {
public:
    bool launch(const QString& name, platform::LaunchVia via) override;
    QList<Launch> launched;
};

}  // namespace fake
