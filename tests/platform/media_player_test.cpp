// The media-player unit with real decoding: its own transport bar and seek bar,
// auto-start, stretch-to-fit, its error state, and held objects outliving it.

#include "platform/units/media_player.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVideoSink>
#include <QVideoWidget>

#include "support/media_files.h"

using platform::MediaPlayerControl;
using testing_support::mediaFixture;
using testing_support::waitForFrames;
using testing_support::waitForState;
using testing_support::waitForStatus;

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

TEST_F(MediaPlayerUnitTest, HeldObjectsOutliveTheUnit) {
    unit->setUrl(mediaFixture(QStringLiteral("bars.webm")));
    const platform::MediaObject<platform::MediaControls> controls = unit->controls();
    const platform::MediaObject<platform::MediaSettings> settings = unit->settings();
    unit.reset();
    controls->play();
    controls->pause();
    controls->stop();
    settings->setAutoStart(false);
    EXPECT_FALSE(settings->autoStart());
}

}  // namespace
