#pragma once
#include <QMap>
#include <QString>

#include "platform/log_on_start.h"
#include "support/fake_service.h"

namespace fake {

// Log-on entries kept in memory; answers as `succeeds` says.
class LogOnStart : public Installed<platform::LogOnStart> {
public:
    bool add(const QString& name, const QString& program) override;
    bool remove(const QString& name) override;

    QMap<QString, QString> entries;  // name -> program
    bool succeeds = true;
};

}  // namespace fake
