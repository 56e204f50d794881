/*
 * Builds the video player window around a media-player unit and four buttons, and sends the
 * buttons' commands to the transport object held in media::playerControls. onCreated attaches that
 * object from this window's unit, so until it runs, play, pause and stop do nothing. Opening a
 * checked file closes the current media, sets the new file and plays it. Closing the window stops
 * and closes the media.
 */
#include "media/video_player_window.h"

#include <QPushButton>

#include "media/player_objects.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/media_player.h"

namespace {

// Calls one transport command on the held controls (none held: nothing happens).
void callControls(void (widgets::MediaControls::*command)()) {
    // An empty reference is skipped; otherwise the member pointer is called on the held object.
    if (const auto& controls = media::playerControls()) ((*controls).*command)();
}

}  // namespace

VideoPlayerWindow::VideoPlayerWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("影音播放"));
    setOuterSize(400, 398);
    move(50, 50);

    player = widgets::makeUnit<widgets::MediaPlayerControl>(this, "播放器", {2, 2, 390, 334});

    // One row per button: where its pointer is stored, its unit name, its left edge, its caption
    // and its handler. All share a top of 337 and a size of 72 x 24.
    struct Button {
        QPushButton** member;
        const char* name;
        int left;
        const char* caption;
        void (VideoPlayerWindow::*handler)();
    } const buttons[] = {
        {&openButton, "按钮_打开", 8, "打开", &VideoPlayerWindow::onOpenButtonClicked},
        {&playButton, "按钮_播放", 112, "播放", &VideoPlayerWindow::onPlayButtonClicked},
        {&pauseButton, "按钮_暂停", 216, "暂停", &VideoPlayerWindow::onPauseButtonClicked},
        {&stopButton, "按钮_停止", 312, "停止", &VideoPlayerWindow::onStopButtonClicked},
    };
    for (const Button& b : buttons) {
        // Names and captions are UTF-8 literals, converted here.
        auto* button = widgets::makeUnit<QPushButton>(
            this, QString::fromUtf8(b.name), {b.left, 337, 72, 24}, QString::fromUtf8(b.caption));
        connect(button, &QPushButton::clicked, this, b.handler);
        *b.member = button;
    }

    fileDialog.settings.kind = platform::FileDialogKind::Open;
    // Closing the window runs onDestroyed.
    connect(this, &FormWindow::closed, this, &VideoPlayerWindow::onDestroyed);
}

void VideoPlayerWindow::onCreated() {
    media::attachPlayerObjects(*player);
}

void VideoPlayerWindow::onDestroyed() {
    // Stops the transport first, then closeMedia lets go of the file in the unit.
    callControls(&widgets::MediaControls::stop);
    player->closeMedia();
}

void VideoPlayerWindow::onOpenButtonClicked() {
    // A cancelled dialog changes nothing.
    if (!fileDialog.show(this)) return;
    const QString name = fileDialog.fileName();
    // An empty name or a missing file keeps the current media as it is.
    if (name.isEmpty() || !platform::files().fileExists(name)) return;
    // The old media is closed before the new file name is set, and then play starts it.
    player->closeMedia();
    player->setUrl(name);
    onPlayButtonClicked();
}

void VideoPlayerWindow::onPlayButtonClicked() {
    callControls(&widgets::MediaControls::play);
}

void VideoPlayerWindow::onPauseButtonClicked() {
    callControls(&widgets::MediaControls::pause);
}

void VideoPlayerWindow::onStopButtonClicked() {
    callControls(&widgets::MediaControls::stop);
}
