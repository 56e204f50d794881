/*
 * Checks the store that reads and writes single settings in a sectioned key=value file, encoded as
 * GBK with CR LF line ends. Each test builds a fake::Platform, whose in-memory files record
 * contents, written paths and unreadable paths. It then drives app::readSetting and
 * app::writeSetting and inspects the stored bytes. The file's folder is looked up again on each
 * call, from the program folder or from a separate settings folder the platform names. A write
 * returns false and leaves the stored bytes unchanged when the value holds a line break, does not
 * survive a round trip through GBK, or the existing file cannot be read.
 */
#include "app/settings_store.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"
#include "support/fake_platform.h"
#include "support/feedback_answer.h"
#include "support/qstring_printer.h"

namespace {

TEST(SettingsStore, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
    fake::Platform fake;
    // With no file yet, a read gives an empty string and creates nothing; the first write makes a
    // file holding only its own section and key.
    EXPECT_EQ(app::readSetting(app::settings::kLastDocument), QString());
    EXPECT_FALSE(fake.files.fileExists(fake.settingsPath()));
    ASSERT_TRUE(app::writeSetting(app::settings::kLastDocument, QStringLiteral("/a/b.txt")));
    EXPECT_EQ(fake.files.contents.value(fake.settingsPath()),
              formats::gbk::encode(QStringLiteral("[Tavelun]\r\n文件路径=/a/b.txt\r\n")));
    EXPECT_EQ(app::readSetting(app::settings::kLastDocument), QStringLiteral("/a/b.txt"));
}

TEST(SettingsStore, PathFollowsTheExecutable) {
    fake::Platform fake;
    app::writeSetting(app::settings::kVisualStyle, QStringLiteral("2"));
    // The file sits in the program folder; moving that folder afterwards makes the same key read
    // empty, because the path is worked out again for the read.
    EXPECT_TRUE(fake.files.contents.contains(QStringLiteral("/opt/tavelun/deploy.ynk")));
    fake.system.programDir = QStringLiteral("/elsewhere");
    EXPECT_EQ(app::readSetting(app::settings::kVisualStyle), QString());
}

// A program folder the user cannot write: the settings live in the folder the
// platform names instead, read and written there; nothing is written beside the
// program.
TEST(SettingsStore, SettingsFolderOtherThanTheProgramsFolder) {
    fake::Platform fake;
    fake.system.settingsDir = QStringLiteral("/home/u/.config/Tavelun");
    ASSERT_TRUE(app::writeSetting(app::settings::kFeedbackAnswered,
                                  testing_support::feedbackAnswerValue()));
    // Exactly one write happened, and it went to the platform's settings folder.
    EXPECT_EQ(fake.files.writes, QStringList{QStringLiteral("/home/u/.config/Tavelun/deploy.ynk")});
    EXPECT_EQ(app::settings::filePath(), QStringLiteral("/home/u/.config/Tavelun/deploy.ynk"));
    EXPECT_EQ(app::readSetting(app::settings::kFeedbackAnswered),
              testing_support::feedbackAnswerValue());
    EXPECT_FALSE(fake.files.contents.contains(QStringLiteral("/opt/tavelun/deploy.ynk")));
}

TEST(SettingsStore, ClearedKeysStayAsEmptyValues) {
    fake::Platform fake;
    app::writeSetting(app::settings::kOpenDialogFolder, QStringLiteral("/x.txt"));
    app::writeSetting(app::settings::kLastDocument, QStringLiteral("/x.txt"));
    app::writeSetting(app::settings::kOpenDialogFolder, QString());
    app::writeSetting(app::settings::kLastDocument, QString());
    // Clearing keeps each section and key with an empty value, in the order the sections were
    // first written, rather than removing them.
    EXPECT_EQ(formats::gbk::decode(fake.files.contents.value(fake.settingsPath())),
              QStringLiteral("[打开对话框]\r\n初始目录=\r\n[Tavelun]\r\n文件路径=\r\n"));
}

TEST(SettingsStore, ValueWithLineBreakCannotForgeAnotherKey) {
    fake::Platform fake;
    app::writeSetting(app::settings::kFeedbackAnswered, QString());
    // The file holds only an empty feedback key here, so any forged marker line that got through
    // would show up in the read below.
    const QByteArray before = fake.files.contents.value(fake.settingsPath());
    for (const QString& hostile :
         {QStringLiteral("x\r\n") + testing_support::feedbackAnswerText().trimmed(),
          QStringLiteral("x\n") + testing_support::feedbackAnswerKeyLine(),
          QStringLiteral("x\r确定=1")}) {
        // Bare LF, bare CR and CR LF are each refused, and the stored bytes stay exactly the same.
        EXPECT_FALSE(app::writeSetting(app::settings::kLastDocument, hostile));
        EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), before);
        EXPECT_EQ(app::readSetting(app::settings::kFeedbackAnswered), QString());
    }
}

// A value that would not read back as written is refused and the stored one stays.
TEST(SettingsStore, ValueGbkCannotHoldKeepsTheStoredOne) {
    // A literal question mark in the value is stored, so only a changed read-back counts against a
    // value, not a '?' in the encoded text.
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
        // Each case starts from a known stored value, so a refused write can be told apart from a
        // stored one.
        app::writeSetting(app::settings::kLastDocument, QStringLiteral("/old"));
        const QByteArray before = fake.files.contents.value(fake.settingsPath());
        // The return value says whether the value was stored, and the read shows either the new
        // value or the kept one.
        EXPECT_EQ(app::writeSetting(app::settings::kLastDocument, value), c.stored);
        EXPECT_EQ(app::readSetting(app::settings::kLastDocument),
                  c.stored ? value : QStringLiteral("/old"));
        if (!c.stored) {
            EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), before);
        }
    }
}

TEST(SettingsStore, UnreadableFileIsNotReplacedByOneKey) {
    fake::Platform fake;
    // With the existing file unreadable, the write is refused without writing anything, so its
    // keys are not lost to a file holding only the new key.
    fake.files.unreadable << fake.settingsPath();
    EXPECT_FALSE(app::writeSetting(app::settings::kLastDocument, QStringLiteral("/a")));
    EXPECT_TRUE(fake.files.writes.isEmpty());
}

}  // namespace
