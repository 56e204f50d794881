#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <filesystem>

#include "platform/linux_files.h"
#include "platform/linux_platform.h"
#include "support/qstring_printer.h"
#include "support/read_only_folder.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QString kName = QStringLiteral("deploy.ynk");

TEST(LinuxSettingsFile, BesideAWritableProgram) {
    QTemporaryDir base;
    const QString user = base.filePath(QStringLiteral("config/Tavelun"));
    for (bool forWriting : {false, true})
        EXPECT_EQ(platform::settingsFileIn(base.path(), user, kName, forWriting),
                  base.filePath(kName));
    EXPECT_FALSE(QFile::exists(user));
}

// A program folder whose name is not UTF-8: the file beside the program is named
// by the folder's own bytes, and read and written there.
TEST(LinuxSettingsFile, BesideAProgramWhoseFolderNameIsNotText) {
    QTemporaryDir base;
    const QByteArray program = QFile::encodeName(base.path()) + "/t\xff\xfex";
    ASSERT_EQ(::mkdir(program.constData(), 0755), 0);
    // QTemporaryDir cannot name what lies in a folder whose name is not text.
    const auto removeProgram = qScopeGuard([&] {
        std::error_code ignored;
        std::filesystem::remove_all(program.toStdString(), ignored);
    });
    const QString user = base.filePath(QStringLiteral("config/Tavelun"));
    const platform::FileName beside = platform::FileName::fromBytes(program + "/deploy.ynk");
    for (bool forWriting : {false, true})
        EXPECT_EQ(platform::settingsFileIn(platform::FileName::fromBytes(program), user, kName,
                                           forWriting),
                  beside);
    platform::LinuxFiles files;
    ASSERT_TRUE(files.writeFile(beside, "[a]\r\nk=v\r\n"));
    EXPECT_TRUE(files.fileExists(beside));
    EXPECT_EQ(files.readFile(beside), QByteArray("[a]\r\nk=v\r\n"));
    EXPECT_FALSE(QFileInfo::exists(beside.text()));  // the text names another file
    EXPECT_FALSE(QFile::exists(user));
}

// A folder anyone may write, such as /tmp: another user could plant a link under
// the settings file's name there.
TEST(LinuxSettingsFile, NotInAFolderOthersMayWrite) {
    QTemporaryDir base;
    const QString user = base.filePath(QStringLiteral("config/Tavelun"));
    for (const QFile::Permissions extra :
         {QFile::WriteOther | QFile::ExeOther, QFile::Permissions(QFile::WriteOther)}) {
        const QString program = base.filePath(QStringLiteral("shared%1").arg(int(extra)));
        ASSERT_TRUE(QDir().mkpath(program));
        ASSERT_TRUE(QFile::setPermissions(
            program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | extra));
        EXPECT_EQ(platform::settingsFileIn(program, user, kName, true), user + u'/' + kName);
    }
    EXPECT_EQ(platform::settingsFileIn(QStringLiteral("/tmp"), user, kName, true),
              user + u'/' + kName);
}

// An installed file beside a read-only program is read until the first write, which
// starts the user's own file from it.
TEST(LinuxSettingsFile, ReadOnlyProgramFolder) {
    QTemporaryDir base;
    const QString program = base.filePath(QStringLiteral("program"));
    const QString user = base.filePath(QStringLiteral("config/Tavelun"));
    ASSERT_TRUE(QDir().mkpath(program));
    writeFile(program + u'/' + kName, "[a]\r\nk=installed\r\n");
    // Installed read-only: the user's copy can still be changed.
    ASSERT_TRUE(QFile::setPermissions(program + u'/' + kName,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    testing_support::ReadOnlyFolder readOnly(program);
    if (!readOnly.readOnly()) GTEST_SKIP() << "no way to make a folder read-only here";

    EXPECT_EQ(platform::settingsFileIn(program, user, kName, false), program + u'/' + kName);
    EXPECT_FALSE(QFile::exists(user));
    const QString own = platform::settingsFileIn(program, user, kName, true).text();
    EXPECT_EQ(own, user + u'/' + kName);
    EXPECT_EQ(readAll(own), QByteArray("[a]\r\nk=installed\r\n"));
    EXPECT_TRUE(QFile::permissions(own) & QFile::WriteOwner);
    writeFile(own, "[a]\r\nk=changed\r\n");
    // From now on the user's own file, read and written.
    for (bool forWriting : {false, true})
        EXPECT_EQ(platform::settingsFileIn(program, user, kName, forWriting), own);
    EXPECT_EQ(readAll(own), QByteArray("[a]\r\nk=changed\r\n"));
}

TEST(LinuxSettingsFile, ReadOnlyProgramFolderWithoutAFile) {
    QTemporaryDir base;
    const QString program = base.filePath(QStringLiteral("program"));
    const QString user = base.filePath(QStringLiteral("config/Tavelun"));
    ASSERT_TRUE(QDir().mkpath(program));
    testing_support::ReadOnlyFolder readOnly(program);
    if (!readOnly.readOnly()) GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_EQ(platform::settingsFileIn(program, user, kName, false), user + u'/' + kName);
    EXPECT_FALSE(QFile::exists(user));  // made by the first write only
    EXPECT_EQ(platform::settingsFileIn(program, user, kName, true), user + u'/' + kName);
    EXPECT_TRUE(QFileInfo(user).isDir());
}

}  // namespace
