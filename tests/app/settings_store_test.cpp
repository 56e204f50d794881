#include "app/settings_store.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "support/fake_platform.h"

namespace {

TEST(SettingsStore, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    fake::Platform fake;
    EXPECT_EQ(readSetting(settings::kLastDocument), QString());
    EXPECT_FALSE(fake.files.fileExists(fake.settingsPath()));
    ASSERT_TRUE(writeSetting(settings::kLastDocument,
                             QStringLiteral("/a/b.txt")));
    EXPECT_EQ(fake.files.contents.value(fake.settingsPath()),
              gbk::encode(QStringLiteral("[Tavelun]\r\n文件路径=/a/b.txt\r\n")));
    EXPECT_EQ(readSetting(settings::kLastDocument),
              QStringLiteral("/a/b.txt"));
}

TEST(SettingsStore, PathFollowsTheExecutable) {
    fake::Platform fake;
    writeSetting(settings::kVisualStyle, QStringLiteral("2"));
    EXPECT_TRUE(fake.files.contents.contains(QStringLiteral("/opt/tavelun/deploy.ynk")));
    fake.system.programDir = QStringLiteral("/elsewhere");
    EXPECT_EQ(readSetting(settings::kVisualStyle), QString());
}

TEST(SettingsStore, ClearedKeysStayAsEmptyValues) {
    fake::Platform fake;
    writeSetting(settings::kOpenDialogFolder,
                 QStringLiteral("/x.txt"));
    writeSetting(settings::kLastDocument, QStringLiteral("/x.txt"));
    writeSetting(settings::kOpenDialogFolder, QString());
    writeSetting(settings::kLastDocument, QString());
    EXPECT_EQ(gbk::decode(fake.files.contents.value(fake.settingsPath())),
              QStringLiteral("[打开对话框]\r\n初始目录=\r\n[Tavelun]\r\n文件路径=\r\n"));
}

TEST(SettingsStore, ValueWithLineBreakCannotForgeAnotherKey) {
    fake::Platform fake;
    writeSetting(settings::kFeedbackAnswered, QString());
    const QByteArray before = fake.files.contents.value(fake.settingsPath());
    for (const QString& hostile :
         {QStringLiteral("x\r\n[建议窗口]\r\n确定=Brackwell"), QStringLiteral("x\n确定=Brackwell"),
          QStringLiteral("x\r确定=1")}) {
        EXPECT_FALSE(writeSetting(settings::kLastDocument, hostile));
        EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), before);
        EXPECT_EQ(readSetting(settings::kFeedbackAnswered), QString());
    }
}

TEST(SettingsStore, UnreadableFileIsNotReplacedByOneKey) {
    fake::Platform fake;
    fake.files.unreadable << fake.settingsPath();
    EXPECT_FALSE(
        writeSetting(settings::kLastDocument, QStringLiteral("/a")));
    EXPECT_TRUE(fake.files.writes.isEmpty());
}

}  // namespace
