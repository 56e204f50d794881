// The video player on a real screen: a frame of the colour-bar clip is on the
// screen, the bars in their order and colours, stretched to the video area
// with its proportions kept. The screenshot is kept as a test artefact.

#include <QMediaPlayer>
#include <QPushButton>
#include <QTest>
#include <QVideoSink>
#include <QVideoWidget>

#include "media/video_player_window.h"
#include "support/app_fixture.h"
#include "support/media_files.h"
#include "support/x_session.h"
#include "widgets/media_player.h"

using testing_support::AppTest;

namespace {

// The seven bars across the upper part of the test pattern, at full level.
const QRgb kBars[] = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(0, 255, 0),
                      qRgb(255, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 0, 255)};

bool near(QRgb a, QRgb b) {
    constexpr int kTolerance = 48;  // lossy coding and colour conversion
    return qAbs(qRed(a) - qRed(b)) <= kTolerance && qAbs(qGreen(a) - qGreen(b)) <= kTolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= kTolerance;
}

QString hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

class VideoScreenTest : public AppTest {};

TEST_F(VideoScreenTest, AFrameOfTheClipIsOnTheScreen) {
    start();
    window->menuItem(QStringLiteral("影音播放"))->trigger();
    VideoPlayerWindow* player = widgets::findOpen<VideoPlayerWindow>();
    ASSERT_TRUE(player);
    player->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(player));
    player->raise();

    const QString clip = testing_support::mediaFixture(QStringLiteral("bars.webm"));
    fake.dialogs.fileDialogAnswers.append(clip);
    fake.files.contents.insert(clip, QByteArray());
    QTest::mouseClick(player->openButton, Qt::LeftButton);
    ASSERT_TRUE(testing_support::waitForFrames(player->player->videoSink(), 3));
    QTest::mouseClick(player->pauseButton, Qt::LeftButton);
    ASSERT_EQ(player->player->player()->playbackState(), QMediaPlayer::PausedState);

    // Where the picture is drawn: 4:3 fitted into the video area, centred.
    QWidget* area = player->player->videoArea();
    QRect picture(QPoint(), QSize(160, 120).scaled(area->size(), Qt::KeepAspectRatio));
    picture.moveCenter(area->rect().center());
    picture.translate(area->mapToGlobal(QPoint()));

    // Bars sampled across the middle of their band, once the frame is painted.
    const int y = picture.top() + picture.height() / 3;
    QImage shot;
    const auto barsShown = [&] {
        shot = testing_support::grabScreen();
        for (int i = 0; i < 7; ++i) {
            const int x = picture.left() + (2 * i + 1) * picture.width() / 14;
            if (!near(shot.pixel(x, y), kBars[i])) return false;
        }
        return true;
    };
    const bool shown = testing_support::waitUntil(barsShown, 5000);
    testing_support::keepScreenshot(QStringLiteral("video_player"));
    for (int i = 0; i < 7; ++i) {
        const int x = picture.left() + (2 * i + 1) * picture.width() / 14;
        EXPECT_TRUE(near(shot.pixel(x, y), kBars[i]))
            << "bar " << i << ": " << hex(shot.pixel(x, y)).toStdString() << " for "
            << hex(kBars[i]).toStdString();
    }
    EXPECT_TRUE(shown);
    // Stretched across the whole width: the first and last bars reach the edges.
    EXPECT_TRUE(near(shot.pixel(picture.left() + 2, y), kBars[0]));
    EXPECT_TRUE(near(shot.pixel(picture.right() - 2, y), kBars[6]));
}

}  // namespace
