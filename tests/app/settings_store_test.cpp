#include "app/settings_store.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/fake_platform.h"

namespace {

TEST(SettingsStore, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    fake::Platform fake;
    EXPECT_EQ(readSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径")), QString());
    EXPECT_FALSE(fake.files.fileExists(fake.settingsPath()));
    ASSERT_TRUE(writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"),
                             QStringLiteral("/a/b.txt")));
    EXPECT_EQ(fake.files.contents.value(fake.settingsPath()),
              gbk::encode(QStringLiteral("[Tavelun]\r\n文件路径=/a/b.txt\r\n")));
    EXPECT_EQ(readSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径")),
              QStringLiteral("/a/b.txt"));
}

TEST(SettingsStore, PathFollowsTheExecutable) {
    fake::Platform fake;
    writeSetting(QStringLiteral("系统设置"), QStringLiteral("XP风格"), QStringLiteral("2"));
    EXPECT_TRUE(fake.files.contents.contains(QStringLiteral("/opt/tavelun/deploy.ynk")));
    fake.system.programDir = QStringLiteral("/elsewhere");
    EXPECT_EQ(readSetting(QStringLiteral("系统设置"), QStringLiteral("XP风格")), QString());
}

// A program folder the user cannot write: the settings live in the folder the
// platform names instead, read and written there; nothing is written beside the
// program.
TEST(SettingsStore, SettingsFolderOtherThanTheProgramsFolder) {
    fake::Platform fake;
    fake.system.settingsDir = QStringLiteral("/home/u/.config/Tavelun");
    ASSERT_TRUE(writeSetting(QStringLiteral("建议窗口"), QStringLiteral("确定"),
                             QStringLiteral("Brackwell")));
    EXPECT_EQ(fake.files.writes, QStringList{QStringLiteral("/home/u/.config/Tavelun/deploy.ynk")});
    EXPECT_EQ(settings::filePath(), QStringLiteral("/home/u/.config/Tavelun/deploy.ynk"));
    EXPECT_EQ(readSetting(QStringLiteral("建议窗口"), QStringLiteral("确定")),
              QStringLiteral("Brackwell"));
    EXPECT_FALSE(fake.files.contents.contains(QStringLiteral("/opt/tavelun/deploy.ynk")));
}

TEST(SettingsStore, ClearedKeysStayAsEmptyValues) {
    fake::Platform fake;
    writeSetting(QStringLiteral("打开对话框"), QStringLiteral("初始目录"),
                 QStringLiteral("/x.txt"));
    writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), QStringLiteral("/x.txt"));
    writeSetting(QStringLiteral("打开对话框"), QStringLiteral("初始目录"), QString());
    writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), QString());
    EXPECT_EQ(gbk::decode(fake.files.contents.value(fake.settingsPath())),
              QStringLiteral("[打开对话框]\r\n初始目录=\r\n[Tavelun]\r\n文件路径=\r\n"));
}

TEST(SettingsStore, ValueWithLineBreakCannotForgeAnotherKey) {
    fake::Platform fake;
    writeSetting(QStringLiteral("建议窗口"), QStringLiteral("确定"), QString());
    const QByteArray before = fake.files.contents.value(fake.settingsPath());
    for (const QString& hostile :
         {QStringLiteral("x\r\n[建议窗口]\r\n确定=Brackwell"), QStringLiteral("x\n确定=Brackwell"),
          QStringLiteral("x\r确定=1")}) {
        EXPECT_FALSE(writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), hostile));
        EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), before);
        EXPECT_EQ(readSetting(QStringLiteral("建议窗口"), QStringLiteral("确定")), QString());
    }
}

// A value that would not read back as written is refused and the stored one stays.
TEST(SettingsStore, ValueGbkCannotHoldKeepsTheStoredOne) {
    struct Case {
        const char16_t* value;
        bool stored;
    } const cases[] = {
        {u"/home/u/中文 ．txt", true}, {u"/home/u/价格€.txt", true},
        {u"/home/u/\uE816", true},  // user-defined area: FE 51
        {u"/home/u/😀.txt", false},     {u"/home/u/한국어.txt", false},
        {u"/home/u/?.txt", true},      {u"/home/u/\uF780", false},  // reads back as the euro sign
    };
    fake::Platform fake;
    for (const Case& c : cases) {
        const QString value = QString::fromUtf16(c.value);
        SCOPED_TRACE(value.toStdString());
        writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), QStringLiteral("/old"));
        const QByteArray before = fake.files.contents.value(fake.settingsPath());
        EXPECT_EQ(writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), value),
                  c.stored);
        EXPECT_EQ(readSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径")),
                  c.stored ? value : QStringLiteral("/old"));
        if (!c.stored) {
            EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), before);
        }
    }
}

TEST(SettingsStore, UnreadableFileIsNotReplacedByOneKey) {
    fake::Platform fake;
    fake.files.unreadable << fake.settingsPath();
    EXPECT_FALSE(
        writeSetting(QStringLiteral("Tavelun"), QStringLiteral("文件路径"), QStringLiteral("/a")));
    EXPECT_TRUE(fake.files.writes.isEmpty());
}

}  // namespace
