#include "app/settings_store.h"

#include "formats/gbk.h"
#include "formats/ini.h"
#include "platform/platform.h"
#include "platform/profile_file.h"

namespace app::settings {

namespace {
const QString kFileName = QStringLiteral("deploy.ynk");
}

platform::FileName filePath() {
    return platform::sys().settingsFilePath(kFileName, false);
}

}  // namespace app::settings

QString app::readSetting(app::settings::SettingKey key) {
    return formats::ini::read(app::settings::filePath(), QString::fromUtf8(key.section),
                              QString::fromUtf8(key.key));
}

bool app::writeSetting(app::settings::SettingKey key, const QString& value) {
    // The file is GBK: a value it cannot hold would read back as another text (a
    // path naming a file that does not exist), so the stored value stays.
    if (formats::gbk::decode(formats::gbk::encode(value)) != value) return false;
    return formats::ini::write(platform::sys().settingsFilePath(app::settings::kFileName, true),
                               QString::fromUtf8(key.section), QString::fromUtf8(key.key), value);
}
