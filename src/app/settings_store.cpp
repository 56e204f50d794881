#include "app/settings_store.h"

#include "platform/gbk.h"
#include "platform/ini.h"
#include "platform/platform.h"

namespace settings {

namespace {
const QString kFileName = QStringLiteral("deploy.ynk");
}

QString filePath() {
    return platform::sys().settingsFilePath(kFileName, false);
}

}  // namespace settings

QString readSetting(settings::SettingKey key) {
    return ini::read(settings::filePath(), QString::fromUtf8(key.section),
                     QString::fromUtf8(key.key));
}

bool writeSetting(settings::SettingKey key, const QString& value) {
    // The file is GBK: a value it cannot hold would read back as another text (a
    // path naming a file that does not exist), so the stored value stays.
    if (gbk::decode(gbk::encode(value)) != value) return false;
    return ini::write(platform::sys().settingsFilePath(settings::kFileName, true),
                      QString::fromUtf8(key.section), QString::fromUtf8(key.key), value);
}
