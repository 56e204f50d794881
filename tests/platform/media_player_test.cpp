// The media-player unit with real decoding: its own transport bar and seek bar,
// auto-start, stretch-to-fit, its error state, and held objects outliving it.

#include "widgets/media_player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVideoSink>
#include <QVideoWidget>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include "support/media_files.h"

using testing_support::mediaFixture;
using testing_support::waitForFrames;
using testing_support::waitForState;
using testing_support::waitForStatus;
using widgets::MediaPlayerControl;

namespace {

class MediaPlayerUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        unit = std::make_unique<MediaPlayerControl>();
        unit->resize(390, 334);
        unit->show();
    }
    template <class T>
    T* part(const char* name) const {
        return unit->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<MediaPlayerControl> unit;
};

TEST_F(MediaPlayerUnitTest, TransportBarFollowsThePlayer) {
    auto* play = part<QToolButton>("play");
    auto* pause = part<QToolButton>("pause");
    auto* stop = part<QToolButton>("stop");
    auto* seek = part<QSlider>("seekBar");
    auto* time = part<QLabel>("timeLabel");
    ASSERT_TRUE(play && pause && stop && seek && time);
    // Nothing given yet: nothing to press.
    EXPECT_FALSE(play->isEnabled() || pause->isEnabled() || stop->isEnabled() || seek->isEnabled());
    EXPECT_EQ(time->text(), QStringLiteral("00:00 / 00:00"));

    unit->settings()->setAutoStart(false);
    unit->setUrl(mediaFixture(QStringLiteral("bars.webm")));
    QMediaPlayer* media = unit->player();
    ASSERT_TRUE(waitForStatus(media, QMediaPlayer::LoadedMedia));
    EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);  // auto-start off
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(seek->maximum(), media->duration());
    EXPECT_TRUE(time->text().endsWith(QStringLiteral("/ 00:04"))) << time->text().toStdString();

    QTest::mouseClick(play, Qt::LeftButton);
    ASSERT_TRUE(waitForFrames(unit->videoSink(), 2));
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_FALSE(play->isEnabled());
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PausedState);
    // A page step on the seek bar moves the position there.
    ASSERT_TRUE(seek->isEnabled());
    seek->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(media->position(), seek->value());
    EXPECT_GT(media->position(), 0);
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);
}

TEST_F(MediaPlayerUnitTest, AutoStartPlaysAFileAsItIsGiven) {
    ASSERT_TRUE(unit->settings()->autoStart());
    unit->setUrl(mediaFixture(QStringLiteral("bars.ogv")));
    EXPECT_TRUE(waitForState(unit->player(), QMediaPlayer::PlayingState));
    EXPECT_TRUE(waitForFrames(unit->videoSink(), 2));
}

// The backend seeks with its stop at the duration, 0 for an MP3 that has not
// played yet; the stream then ends the moment it starts. Such a seek lands at
// random when a file is given; a new video sink (an MP3 has no picture for it)
// makes the next play seek so for certain.
TEST_F(MediaPlayerUnitTest, AnMp3ThatTheBackendEndsAtItsStartPlaysAllTheSame) {
    unit->settings()->setAutoStart(false);
    unit->setUrl(mediaFixture(QStringLiteral("tone.mp3")));
    QMediaPlayer* media = unit->player();
    ASSERT_TRUE(waitForStatus(media, QMediaPlayer::LoadedMedia));
    ASSERT_EQ(media->duration(), 0) << "the length is known before play: nothing to show";
    media->setVideoSink(new QVideoSink(media));

    unit->controls()->play();
    ASSERT_TRUE(testing_support::waitForPositionPast(media, 500));
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PlayingState);

    // Once a play has got going, the file's real end stays an end.
    unit->controls()->stop();
    unit->controls()->play();
    ASSERT_TRUE(testing_support::waitForPositionPast(media, 200));
    QSignalSpy states(media, &QMediaPlayer::playbackStateChanged);
    media->setPosition(media->duration() - 100);
    ASSERT_TRUE(waitForStatus(media, QMediaPlayer::EndOfMedia));
    EXPECT_EQ(states.count(), 1);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);
}

TEST_F(MediaPlayerUnitTest, StretchToFitFillsTheAreaElseTheOwnSizeShows) {
    unit->settings()->setAutoStart(false);
    unit->setUrl(mediaFixture(QStringLiteral("bars.webm")));
    unit->controls()->play();
    ASSERT_TRUE(waitForFrames(unit->videoSink(), 2));
    QCoreApplication::processEvents();  // the new size is placed queued
    const QRect area(0, 0, 390, 334 - 28);
    EXPECT_EQ(unit->videoArea()->geometry(), area);
    EXPECT_EQ(unit->videoArea()->aspectRatioMode(), Qt::KeepAspectRatio);
    unit->setStretchToFit(false);
    QRect own(QPoint(), QSize(160, 120));
    own.moveCenter(area.center());
    EXPECT_EQ(unit->videoArea()->geometry(), own);
}

TEST_F(MediaPlayerUnitTest, AFileItCannotPlayShowsItsErrorStateAndNoDialog) {
    QTemporaryDir folder;
    const auto bad = testing_support::makeBadMediaFiles(folder);
    unit->setUrl(bad[0].path);  // text named .mp3
    QMediaPlayer* media = unit->player();
    ASSERT_TRUE(waitForStatus(media, QMediaPlayer::InvalidMedia));
    EXPECT_TRUE(waitForState(media, QMediaPlayer::StoppedState));
    EXPECT_EQ(part<QLabel>("timeLabel")->text(), QStringLiteral("无法播放"));
    EXPECT_FALSE(part<QSlider>("seekBar")->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A FIFO would hold the backend (and the program) in its open until a writer
// comes; a device or a folder is no media either. None of them reaches the
// backend: the unit shows its error state at once, and play does nothing.
TEST_F(MediaPlayerUnitTest, NamesThatAreNoRegularFilesNeverReachTheBackend) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("x.webm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString sub = folder.filePath(QStringLiteral("clip.webm"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString link = folder.filePath(QStringLiteral("link.webm"));
    ASSERT_TRUE(QFile::link(fifo, link));
    // Should the unit wait in opening the FIFO after all, a writer's visit lets it
    // go on, so that the test fails instead of hanging.
    std::atomic<bool> done{false};
    std::thread rescue([&done, name = QFile::encodeName(fifo)] {
        while (!done) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    for (const QString& name : {fifo, link, sub, QStringLiteral("/dev/zero"),
                                folder.filePath(QStringLiteral("none.webm"))}) {
        SCOPED_TRACE(name.toStdString());
        unit->closeMedia();
        unit->settings()->setAutoStart(true);
        unit->setUrl(name);
        EXPECT_EQ(unit->url(), name);
        EXPECT_TRUE(unit->player()->source().isEmpty());
        EXPECT_EQ(unit->player()->playbackState(), QMediaPlayer::StoppedState);
        unit->controls()->play();
        EXPECT_EQ(unit->player()->playbackState(), QMediaPlayer::StoppedState);
        EXPECT_EQ(part<QLabel>("timeLabel")->text(), QStringLiteral("无法播放"));
        EXPECT_FALSE(part<QToolButton>("play")->isEnabled());
        // Nobody opened the FIFO for reading.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        EXPECT_EQ(writer, -1);
        EXPECT_EQ(errno, ENXIO);
        if (writer >= 0) ::close(writer);
    }
    done = true;
    rescue.join();

    // A real clip afterwards plays, without the error shown.
    unit->closeMedia();
    unit->setUrl(mediaFixture(QStringLiteral("bars.webm")));
    EXPECT_TRUE(waitForFrames(unit->videoSink(), 2));
    EXPECT_NE(part<QLabel>("timeLabel")->text(), QStringLiteral("无法播放"));
}

TEST_F(MediaPlayerUnitTest, HeldObjectsOutliveTheUnit) {
    unit->setUrl(mediaFixture(QStringLiteral("bars.webm")));
    const widgets::MediaObject<widgets::MediaControls> controls = unit->controls();
    const widgets::MediaObject<widgets::MediaSettings> settings = unit->settings();
    unit.reset();
    controls->play();
    controls->pause();
    controls->stop();
    settings->setAutoStart(false);
    EXPECT_FALSE(settings->autoStart());
}

}  // namespace
