#include "app/settings_store.h"

#include "platform/ini.h"
#include "platform/platform.h"

namespace settings {

QString filePath() {
    return platform::sys().programDirectory() + QStringLiteral("/deploy.ynk");
}

}  // namespace settings

QString readSetting(const QString& section, const QString& key) {
    return ini::read(settings::filePath(), section, key);
}

bool writeSetting(const QString& section, const QString& key, const QString& value) {
    return ini::write(settings::filePath(), section, key, value);
}
