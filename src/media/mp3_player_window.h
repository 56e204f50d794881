#pragma once
// Plays one MP3 file through the program's playback service: a name typed or
// picked, play and stop from buttons or the window's own menu. Playback goes on
// after the window has closed.

#include "platform/file_dialog.h"
#include "widgets/form_window.h"

class QLineEdit;
class QMenuBar;
class QPushButton;

namespace widgets {
class TransparentLabel;
}

class Mp3PlayerWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit Mp3PlayerWindow(QWidget* owner = nullptr);

    void onBrowseButtonClicked();
    void onPlayButtonClicked();
    void onStopButtonClicked();
    void onPlayMp3MenuItem();
    void onStopPlayingMenuItem();
    void onExitMenuItem();

    QMenuBar* menuBar = nullptr;
    widgets::TransparentLabel* promptLabel = nullptr;  // 透明标签1
    QLineEdit* fileNameBox = nullptr;                  // 编辑框1
    QPushButton* browseButton = nullptr;               // 按钮3
    QPushButton* playButton = nullptr;                 // 按钮1
    QPushButton* stopButton = nullptr;                 // 按钮2
    platform::FileDialog fileDialog;                   // 通用对话框1
};
