#include "app/settings_store.h"

#include "platform/ini.h"
#include "platform/platform.h"

namespace settings {

QString filePath() {
    return platform::sys().programDirectory() + QStringLiteral("/deploy.ynk");
}

}  // namespace settings

QString readSetting(settings::SettingKey key) {
    return ini::read(settings::filePath(), QString::fromUtf8(key.section),
                     QString::fromUtf8(key.key));
}

bool writeSetting(settings::SettingKey key, const QString& value) {
    return ini::write(settings::filePath(), QString::fromUtf8(key.section),
                      QString::fromUtf8(key.key), value);
}
