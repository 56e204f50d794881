#pragma once
// The program's lasting settings: deploy.ynk beside the executable (or, where that
// folder cannot be written, in the user's configuration folder), read and written
// one key at a time; a missing file, section or key reads as empty. Every key
// the program uses is named once below.

#include <QString>

#include "platform/file_name.h"

namespace app::settings {

struct SettingKey {
    const char* section;  // UTF-8
    const char* key;
};

// The last opened document, also the one history entry.
inline constexpr SettingKey kLastDocument{"Tavelun", "文件路径"};
// The open dialog's start folder (the last opened document's full name).
inline constexpr SettingKey kOpenDialogFolder{"打开对话框", "初始目录"};
// "1" blue, "2" green, "3" silver.
inline constexpr SettingKey kVisualStyle{"系统设置", "XP风格"};
inline constexpr SettingKey kStartMinimised{"系统设置", "启动时最小化"};
inline constexpr SettingKey kAlwaysOnTop{"系统设置", "总在最前"};
// The full name of the chosen skin picture.
inline constexpr SettingKey kSkinPicture{"皮肤设置", "皮肤地址"};
// Empty until the feedback window has been answered.
inline constexpr SettingKey kFeedbackAnswered{"建议窗口", "确定"};

// Logical values as stored.
inline const QString kOn = QStringLiteral("真");
inline const QString kOff = QStringLiteral("假");

// Where the settings are read from.
platform::FileName filePath();

}  // namespace app::settings

namespace app {

QString readSetting(app::settings::SettingKey key);
// False when the value could not be stored; the stored value then stays. Refused:
// a value with a line break, and one GBK cannot hold (it would read back changed).
bool writeSetting(app::settings::SettingKey key, const QString& value);

}  // namespace app
