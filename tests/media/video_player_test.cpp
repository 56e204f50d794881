// The video player window with real decoding (pictures into the video sink,
// sound into GStreamer's silent sink): opening, the four buttons, replacing the
// file, closing, opening again, and files the unit cannot play.

#include <QApplication>
#include <QAudioOutput>
#include <QLabel>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include "media/player_objects.h"
#include "media/video_player_window.h"
#include "support/app_fixture.h"
#include "support/media_files.h"
#include "widgets/media_player.h"

using testing_support::AppTest;
using testing_support::mediaFixture;
using testing_support::waitForFrames;
using testing_support::waitForPositionPast;
using testing_support::waitForState;
using testing_support::waitForStatus;

namespace {

// Fixture that starts the application in SetUp, so every test begins with the main window up and
// the fakes ready.
class VideoPlayerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Called after AppTest::SetUp so the base fixture is prepared before the program starts.
        start();
    }

    // The player is modeless, so the trigger returns while the window is open and it can be looked
    // up afterwards. The result is null if no window opened.
    VideoPlayerWindow* openPlayer() {
        window->menuItem(QStringLiteral("影音播放"))->trigger();
        return widgets::findOpen<VideoPlayerWindow>();
    }

    // The open dialog answers with the file, which the fake file system knows.
    void offerFile(const QString& path) {
        // Appended rather than assigned, so repeated offers queue up one answer per open-button
        // click, in order.
        fake.dialogs.fileDialogAnswers.append(path);
        // The entry makes the path known to the fake file system; its contents are left empty.
        fake.files.contents.insert(path, QByteArray());
    }

    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(VideoPlayerTest, OpensModelessOwnedByTheMainWindowWithItsUnits) {
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->windowTitle(), QStringLiteral("影音播放"));
    // Owned by the main window and not modal, unlike the MP3 player, which has no parent and is
    // modal.
    EXPECT_EQ(player->parentWidget(), window);
    EXPECT_FALSE(player->isModal());
    EXPECT_EQ(player->size(), QSize(392, 369));
    const auto* unit = player->findChild<widgets::MediaPlayerControl*>("播放器");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->geometry(), QRect(2, 2, 390, 334));
    struct {
        const char* name;
        const char* caption;
        int left;
    } const buttons[] = {{"按钮_打开", "打开", 8},
                         {"按钮_播放", "播放", 112},
                         {"按钮_暂停", "暂停", 216},
                         {"按钮_停止", "停止", 312}};
    for (const auto& b : buttons) {
        const auto* button = player->findChild<QPushButton*>(QString::fromUtf8(b.name));
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        // All four buttons share the top 337 and the size 72 x 24; only the left edge differs.
        EXPECT_EQ(button->geometry(), QRect(b.left, 337, 72, 24));
    }
    // Built: the references hold this unit's objects, auto-start off, stretched.
    EXPECT_EQ(media::playerControls(), unit->controls());
    EXPECT_EQ(media::playerSettings(), unit->settings());
    EXPECT_FALSE(unit->settings()->autoStart());
    EXPECT_TRUE(unit->stretchToFit());
    EXPECT_EQ(unit->player()->audioOutput()->volume(), 1.0f);

    // Chosen again while open: the same window comes up.
    EXPECT_EQ(openPlayer(), player);
}

TEST_F(VideoPlayerTest, ButtonsWithoutAFileDoNothing) {
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    for (QPushButton* b : {player->playButton, player->pauseButton, player->stopButton}) click(b);
    EXPECT_EQ(player->player->player()->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_TRUE(player->player->player()->source().isEmpty());
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

TEST_F(VideoPlayerTest, OpenGoesOnOnlyForAConfirmedNameOfAFile) {
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    const QString clip = mediaFixture(QStringLiteral("bars.webm"));
    // Cancelled, confirmed but empty, confirmed with no file behind it.
    fake.dialogs.fileDialogAnswers = {std::nullopt, QString(), clip};
    for (int i = 0; i < 3; ++i) click(player->openButton);
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 3);
    // None of the three answers may set a URL or a media source.
    EXPECT_EQ(player->player->url(), QString());
    EXPECT_TRUE(player->player->player()->source().isEmpty());
    const platform::FileDialogRequest& shown = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, platform::FileDialogKind::Open);
    EXPECT_EQ(shown.title, QString());
    // Unlike the MP3 player's dialog, this one is given no filter.
    EXPECT_EQ(shown.filter, QString());
}

TEST_F(VideoPlayerTest, PlaysAClipPausesStopsAndASecondFileReplacesIt) {
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    QVideoSink* sink = player->player->videoSink();

    offerFile(mediaFixture(QStringLiteral("bars.webm")));
    click(player->openButton);
    // QPointer because opening another file may delete this player. The pointer then reads as null
    // rather than dangling.
    QPointer<QMediaPlayer> media = player->player->player();
    EXPECT_TRUE(waitForState(media, QMediaPlayer::PlayingState));
    EXPECT_TRUE(waitForFrames(sink, 3));
    EXPECT_EQ(sink->videoSize(), QSize(160, 120));

    click(player->pauseButton);
    // Pause and play are checked at once, without waiting, so the state must change within the
    // click.
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PausedState);
    click(player->playButton);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(waitForFrames(sink, 2));
    click(player->stopButton);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);

    click(player->playButton);
    // Waits until the position passes 200 ms, so the first file has clearly moved on from its
    // start before it is replaced.
    ASSERT_TRUE(waitForPositionPast(media, 200));
    const qint64 reached = media->position();
    // The second file closes the first and plays from its start.
    const QString second = mediaFixture(QStringLiteral("bars.ogv"));
    offerFile(second);
    // The spy is set before the click so that the second file's first frames are recorded.
    QSignalSpy pictures(sink, &QVideoSink::videoFrameChanged);
    click(player->openButton);
    // The first one's player is stopped and going; the new one plays.
    EXPECT_TRUE(!media || media->playbackState() == QMediaPlayer::StoppedState);
    // The unit holds a new QMediaPlayer after the second file, so the pointer is fetched again.
    media = player->player->player();
    EXPECT_EQ(media->source(), QUrl::fromLocalFile(second));
    EXPECT_EQ(player->player->url(), second);
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(waitForFrames(sink, 3));
    // Its first picture is from its start, not from where the first file had got.
    qint64 firstShownUs = -1;
    // Takes the first valid frame the spy recorded and skips any invalid ones.
    for (const QList<QVariant>& signal : pictures) {
        const auto picture = signal.at(0).value<QVideoFrame>();
        if (picture.isValid()) {
            firstShownUs = picture.startTime();
            break;
        }
    }
    EXPECT_GE(firstShownUs, 0);
    // startTime() is in microseconds and position() in milliseconds, hence `reached * 1000`. For
    // example, if reached is 250 ms, the first frame must start before 250000 us, which means the
    // second file played from its own start.
    EXPECT_LT(firstShownUs, reached * 1000);
}

TEST_F(VideoPlayerTest, EveryFormatPlays) {
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    const struct {
        const char* file;
        bool hasPicture;
    } files[] = {{"bars.webm", true}, {"bars.ogv", true}, {"bars.mp4", true}, {"tone.mp3", false}};
    for (const auto& f : files) {
        offerFile(mediaFixture(QString::fromUtf8(f.file)));
        click(player->openButton);
        QMediaPlayer* media = player->player->player();
        // Each file opens in the same window without closing it. The check waits for BufferedMedia
        // so that hasVideo reflects the stream.
        EXPECT_TRUE(waitForStatus(media, QMediaPlayer::BufferedMedia)) << f.file;
        EXPECT_EQ(media->hasVideo(), f.hasPicture) << f.file;
        if (f.hasPicture) {
            EXPECT_TRUE(waitForFrames(player->player->videoSink(), 2)) << f.file;
        } else {
            // A file with no picture has no frames to wait for, so progress past 100 ms is checked
            // instead.
            EXPECT_TRUE(waitForPositionPast(media, 100)) << f.file;
        }
        EXPECT_EQ(media->error(), QMediaPlayer::NoError) << f.file;
    }
}

TEST_F(VideoPlayerTest, ClosingStopsAndOpeningAgainGivesWorkingButtons) {
    VideoPlayerWindow* first = openPlayer();
    ASSERT_TRUE(first);
    offerFile(mediaFixture(QStringLiteral("bars.webm")));
    click(first->openButton);
    QPointer<QMediaPlayer> media = first->player->player();
    ASSERT_TRUE(waitForState(media, QMediaPlayer::PlayingState));
    const auto oldControls = media::playerControls();

    first->close();
    // The player still exists after close() because its deletion is deferred; only its state is
    // checked at this point.
    ASSERT_TRUE(media);  // destroyed later; stopped now
    EXPECT_EQ(media->playbackState(), QMediaPlayer::StoppedState);
    // Runs the pending deferred deletions, after which the QPointer must read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(media);
    // The references stay held; calls on them reach nothing.
    EXPECT_EQ(media::playerControls(), oldControls);
    // A call on the stale controls must only return; nothing beyond the process going on is
    // checked.
    media::playerControls()->play();

    VideoPlayerWindow* second = openPlayer();
    ASSERT_TRUE(second);
    // The closed window is not reused. The menu builds a new one, and the global references move
    // to its unit.
    EXPECT_NE(second, first);
    EXPECT_NE(media::playerControls(), oldControls);
    offerFile(mediaFixture(QStringLiteral("bars.webm")));
    click(second->openButton);
    QMediaPlayer* again = second->player->player();
    EXPECT_TRUE(waitForFrames(second->player->videoSink(), 2));
    click(second->pauseButton);
    EXPECT_EQ(again->playbackState(), QMediaPlayer::PausedState);
    click(second->stopButton);
    EXPECT_EQ(again->playbackState(), QMediaPlayer::StoppedState);
}

TEST_F(VideoPlayerTest, FilesItCannotPlayLeaveItResponsive) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    VideoPlayerWindow* player = openPlayer();
    ASSERT_TRUE(player);
    const auto* timeLabel = player->player->findChild<QLabel*>("timeLabel");
    ASSERT_TRUE(timeLabel);
    for (const auto& bad : testing_support::makeBadMediaFiles(folder)) {
        offerFile(bad.path);
        click(player->openButton);
        QMediaPlayer* media = player->player->player();
        // Settles: failed (the unit's own error state) or ended.
        EXPECT_TRUE(testing_support::waitForSettled(media)) << bad.what;
        // Only an InvalidMedia status requires the failure text. A bad file that settles by ending
        // is not checked for the label.
        if (media->mediaStatus() == QMediaPlayer::InvalidMedia) {
            EXPECT_EQ(timeLabel->text(), QStringLiteral("无法播放")) << bad.what;
        }
        // No modal widget may be up: a failure must not block the program with a dialog.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << bad.what;
        // Still answers: a real clip plays at once after it.
        offerFile(mediaFixture(QStringLiteral("bars.webm")));
        click(player->openButton);
        EXPECT_TRUE(waitForFrames(player->player->videoSink(), 2)) << bad.what;
        EXPECT_EQ(player->player->player()->error(), QMediaPlayer::NoError) << bad.what;
    }
    // Across all bad files, no message box was shown.
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

}  // namespace
