// Pictures as BMP bytes, and the private folder for temporary files.
#include "formats/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "platform/temp_folder.h"
#include "support/fake_screen_capture.h"

namespace {

// Tiny, odd and larger sizes; the trace records the width so a failing size is named.
TEST(Picture, BmpBytesReadBackAsTheSamePictureByAnyReader) {
    for (QSize size : {QSize(1, 1), QSize(3, 2), QSize(599, 442), QSize(198, 98)}) {
        SCOPED_TRACE(size.width());
        const QImage image = fake::ScreenCapture::patternScreen(size);
        const QByteArray bytes = formats::bmpBytes(image);
        // The bytes are read first by Qt's own BMP reader, converted to RGB32 to match the
        // pattern, then by the project's decoder and size probe.
        EXPECT_EQ(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), image);
        EXPECT_EQ(formats::decodePicture(bytes), image);
        EXPECT_EQ(formats::pictureSize(bytes), size);
    }
}

TEST(Picture, NoPictureHasNoSize) {
    // Empty or unrecognised bytes report 0 by 0 rather than a default-constructed QSize, which is
    // -1 by -1.
    EXPECT_EQ(formats::pictureSize(QByteArray()), QSize(0, 0));
    EXPECT_EQ(formats::pictureSize(QByteArray("not a picture")), QSize(0, 0));
    // A null image encodes to no bytes at all.
    EXPECT_TRUE(formats::bmpBytes(QImage()).isEmpty());
}

// decodePicture and pictureSize accept PNG as well as BMP; the PNG is written into an in-memory
// buffer.
TEST(Picture, OtherPictureFilesDecodeToo) {
    const QImage image = fake::ScreenCapture::patternScreen({40, 30});
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    EXPECT_EQ(formats::decodePicture(png).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(formats::pictureSize(png), QSize(40, 30));
}

// Points TMPDIR at a fresh temporary folder for each test and restores both TMPDIR and
// XDG_RUNTIME_DIR afterwards, since the tests change them.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
        qputenv("TMPDIR", oldTmp_);
    }
    // Path of the per-user folder expected under TMPDIR, named after the process's user id.
    QString own() const { return tmp.filePath(QStringLiteral("tavelun-%1").arg(::getuid())); }

    QTemporaryDir tmp;
    QByteArray oldRuntime_, oldTmp_;
};

TEST_F(TempFolderTest, ThePrivateRuntimeFolderServes) {
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // A runtime folder with mode 0700 is used as it is, returned with a trailing slash.
    EXPECT_EQ(platform::linuxTempFolder().temporaryFolder(), runtime.path() + u'/');
}

TEST_F(TempFolderTest, AnOpenRuntimeFolderGivesWayToAPrivateFolderOfOurOwn) {
    QTemporaryDir runtime;
    ::chmod(QFile::encodeName(runtime.path()).constData(), 0777);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // With the runtime folder open to all (0777), the per-user folder under TMPDIR is created and
    // returned instead.
    EXPECT_EQ(platform::linuxTempFolder().temporaryFolder(), own() + u'/');
    struct stat st {};
    // lstat, not stat, so the mode checked is that of the path itself and a symbolic link would
    // not be followed.
    ASSERT_EQ(::lstat(QFile::encodeName(own()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(TempFolderTest, ALinkOrAnOpenFolderInItsPlaceIsRefused) {
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), own()));
    // A symbolic link at the per-user path is refused: an empty string comes back.
    EXPECT_EQ(platform::linuxTempFolder().temporaryFolder(), QString());
    QFile::remove(own());
    ASSERT_TRUE(QDir().mkdir(own()));
    ::chmod(QFile::encodeName(own()).constData(), 0755);
    // A real folder there with mode 0755 is refused as well.
    EXPECT_EQ(platform::linuxTempFolder().temporaryFolder(), QString());
}

}  // namespace
