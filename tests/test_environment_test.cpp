// Every test runs with the build folder's private home and temporary folder, and
// with GStreamer kept off the sound servers: nothing reaches the user's own files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

namespace {

TEST(TestEnvironment, PrivateFoldersLieInTheBuildFolderAndSoundStaysSilent) {
    const QString build = QDir::cleanPath(QStringLiteral(TAVELUN_TEST_BUILD_DIR)) + u'/';
    for (const char* name :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
          "XDG_DESKTOP_DIR", "TMPDIR", "TAVELUN_TEST_ARTEFACTS"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QDir::cleanPath(qEnvironmentVariable(name)).startsWith(build))
            << qEnvironmentVariable(name).toStdString();
    }
    EXPECT_TRUE((QDir::tempPath() + u'/').startsWith(build)) << QDir::tempPath().toStdString();
    EXPECT_TRUE(QDir::tempPath().startsWith(QDir::homePath() + u'/'))
        << QDir::homePath().toStdString();
    // Qt and the sound libraries refuse a runtime folder that others may enter.
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    EXPECT_TRUE(runtime.isDir());
    EXPECT_FALSE(runtime.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    EXPECT_TRUE(QFileInfo(qEnvironmentVariable("TAVELUN_BINARY")).isExecutable());

    const QStringList ranks = qEnvironmentVariable("GST_PLUGIN_FEATURE_RANK").split(u',');
    for (const char* sink :
         {"pulsesink", "alsasink", "openalsink", "jackaudiosink", "oss4sink", "osssink"})
        EXPECT_TRUE(ranks.contains(QLatin1String(sink) + QLatin1String(":NONE"))) << sink;
}

}  // namespace
