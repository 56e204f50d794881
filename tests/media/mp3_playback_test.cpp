// The MP3 player with the real playback service, decoding into GStreamer's
// silent sink: playing, stopping, playback outliving the window, and files that
// are not MP3 leaving the program responsive.

#include <QApplication>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "media/mp3_player_window.h"
#include "platform/linux_mp3_service.h"
#include "support/app_fixture.h"
#include "support/media_files.h"
#include "support/modal_driver.h"

using testing_support::AppTest;
using testing_support::mediaFixture;
using testing_support::waitForPositionPast;
using testing_support::waitForState;
using testing_support::waitForStatus;
using testing_support::whenOpen;

namespace {

class Mp3PlaybackTest : public AppTest {
protected:
    // The Linux playback service is installed before start(), and the one it replaced is kept so
    // TearDown can put it back after each test.
    void SetUp() override {
        AppTest::SetUp();
        previous_ = platform::installService<platform::Mp3Service>(&service);
        start();
    }
    void TearDown() override {
        platform::installService<platform::Mp3Service>(previous_);
        AppTest::TearDown();
    }

    // Opens the player window from the menu, runs `act` in it, then closes it
    // with its exit item.
    void inPlayer(const std::function<void(Mp3PlayerWindow*)>& act) {
        bool acted = false;
        // The callback is registered before the menu trigger opens the window; acted shows it ran
        // at all, and an ASSERT failing inside act only leaves the lambda.
        whenOpen<Mp3PlayerWindow>([&](Mp3PlayerWindow* player) {
            act(player);
            acted = true;
            player->onExitMenuItem();
        });
        window->menuItem(QStringLiteral("mp3播放"))->trigger();
        ASSERT_TRUE(acted);
    }

    // Types the name and clicks Play, as a user would.
    static void playFile(Mp3PlayerWindow* player, const QString& name) {
        player->fileNameBox->setText(name);
        QTest::mouseClick(player->playButton, Qt::LeftButton);
    }

    platform::LinuxMp3Service service;

private:
    platform::Mp3Service* previous_ = nullptr;
};

TEST_F(Mp3PlaybackTest, PlaysOnAfterTheWindowClosesUntilALaterStop) {
    QMediaPlayer* sound = nullptr;
    inPlayer([&](Mp3PlayerWindow* player) {
        playFile(player, mediaFixture(QStringLiteral("tone.mp3")));
        // The pointer is taken inside the window because the test goes on using this player after
        // the window has closed.
        sound = service.player();
        ASSERT_TRUE(sound);
        EXPECT_TRUE(waitForState(sound, QMediaPlayer::PlayingState));
        EXPECT_TRUE(waitForStatus(sound, QMediaPlayer::BufferedMedia));
    });
    ASSERT_FALSE(widgets::findOpen<Mp3PlayerWindow>());
    ASSERT_TRUE(sound);
    // Still decoding with the window gone: the position keeps moving.
    const qint64 atClose = sound->position();
    // QMediaPlayer positions are in milliseconds, so this waits for playback to move at least 200
    // ms further.
    EXPECT_TRUE(waitForPositionPast(sound, atClose + 200));
    EXPECT_EQ(sound->playbackState(), QMediaPlayer::PlayingState);

    // Stop in a newly opened window reaches the same player the earlier window started.
    inPlayer([&](Mp3PlayerWindow* player) {
        EXPECT_EQ(sound->playbackState(), QMediaPlayer::PlayingState);
        QTest::mouseClick(player->stopButton, Qt::LeftButton);
        EXPECT_TRUE(waitForState(sound, QMediaPlayer::StoppedState));
    });
}

TEST_F(Mp3PlaybackTest, ASecondPlayStartsAgainAndTheMenuStops) {
    inPlayer([&](Mp3PlayerWindow* player) {
        playFile(player, mediaFixture(QStringLiteral("tone.mp3")));
        // A QPointer, because the second play may delete the first player; the check below accepts
        // a first player that is gone or stopped.
        QPointer<QMediaPlayer> first = service.player();
        ASSERT_TRUE(first);
        ASSERT_TRUE(waitForPositionPast(first, 300));
        player->onPlayMp3MenuItem();
        QMediaPlayer* second = service.player();
        ASSERT_TRUE(second);
        EXPECT_TRUE(!first || first->playbackState() == QMediaPlayer::StoppedState);
        EXPECT_EQ(second->playbackState(), QMediaPlayer::PlayingState);
        // A position under 300 ms shows the second play started from the beginning rather than
        // resuming.
        EXPECT_LT(second->position(), 300);
        player->onStopPlayingMenuItem();
        EXPECT_EQ(second->playbackState(), QMediaPlayer::StoppedState);
    });
}

TEST_F(Mp3PlaybackTest, WhatIsNotAnMp3PlaysNothingAndShowsNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QList<testing_support::BadMediaFile> bad;
    for (const auto& file : testing_support::makeBadMediaFiles(folder))
        if (!file.path.endsWith(QLatin1String(".webm"))) bad.append(file);
    bad.append({"empty name", QString()});
    const int windowsBefore = QApplication::topLevelWidgets().size();
    inPlayer([&](Mp3PlayerWindow* player) {
        for (const auto& file : bad) {
            playFile(player, file.path);
            // Silent by the end: no player, or a stopped one.
            if (QMediaPlayer* sound = service.player()) {
                EXPECT_TRUE(waitForState(sound, QMediaPlayer::StoppedState)) << file.what;
            }
            // One top-level window more than before, the player itself, means no error window
            // opened, and the player is still the active modal window.
            EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore + 1) << file.what;
            EXPECT_EQ(QApplication::activeModalWidget(), player) << file.what;
        }
        // The service still plays a real file afterwards.
        playFile(player, mediaFixture(QStringLiteral("tone.mp3")));
        ASSERT_TRUE(service.player());
        EXPECT_TRUE(waitForPositionPast(service.player(), 100));
        player->onStopButtonClicked();
    });
    // The fake's dialog record stays empty, so no message box was shown at any point in the test.
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

}  // namespace
