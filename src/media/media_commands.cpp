// 工具 > mp3播放 and 影音播放.
#include "app/main_window.h"
#include "media/mp3_player_window.h"
#include "media/video_player_window.h"

// The MP3 player opens modal with no owner. The video player below opens modeless and is owned by
// this window.
void MainWindow::onMp3PlayerMenuItem() {
    widgets::openWindow<Mp3PlayerWindow>(nullptr, widgets::Modality::Modal);
}

void MainWindow::onVideoPlayerMenuItem() {
    widgets::openWindow<VideoPlayerWindow>(this, widgets::Modality::Modeless);
}
