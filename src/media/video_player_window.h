#pragma once
// Plays one media file, video or sound, in the media-player unit: open, play,
// pause and stop below it, the unit's own transport bar as well. Modeless,
// owned by the main window; closing it stops the file.

#include "platform/file_dialog.h"
#include "widgets/form_window.h"

class QPushButton;

namespace widgets {
class MediaPlayerControl;
}

class VideoPlayerWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit VideoPlayerWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onDestroyed();
    void onOpenButtonClicked();
    void onPlayButtonClicked();
    void onPauseButtonClicked();
    void onStopButtonClicked();

    widgets::MediaPlayerControl* player = nullptr;  // 播放器
    QPushButton* openButton = nullptr;              // 按钮_打开
    QPushButton* playButton = nullptr;              // 按钮_播放
    QPushButton* pauseButton = nullptr;             // 按钮_暂停
    QPushButton* stopButton = nullptr;              // 按钮_停止
    platform::FileDialog fileDialog;                // 通用对话框
};
