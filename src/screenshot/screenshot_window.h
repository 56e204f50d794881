#pragma once
// The screenshot tool: one captured picture in a canvas inside a fixed viewport
// with two scroll bars; its menu bar captures, clears and saves. Modeless,
// owned by the main window.

#include "platform/file_dialog.h"
#include "widgets/form_window.h"

class QFrame;
class QLabel;
class QMenuBar;
class QScrollBar;

namespace widgets {
class PictureBoard;
}

class ScreenshotWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit ScreenshotWindow(QWidget* owner = nullptr);

    QMenuBar* menuBar = nullptr;
    QWidget* clientArea = nullptr;
    QLabel* backPanel = nullptr;              // 背景
    QFrame* viewport = nullptr;               // 内背景
    widgets::PictureBoard* canvas = nullptr;  // 画板1
    QScrollBar* horizontalBar = nullptr;      // 横向滚动条
    QScrollBar* verticalBar = nullptr;        // 纵向滚动条
    platform::FileDialog saveDialog;          // 通用对话框

    void onWindowCaptureMenuItem();
    void onFullScreenCaptureMenuItem();
    void onRegionCaptureMenuItem();
    void onClearPictureMenuItem();
    void onSaveAsBmpMenuItem();
    void onSaveAsJpgMenuItem();
    void onHorizontalScrollBarChanged();
    void onVerticalScrollBarChanged();

private:
    void buildMenus();
};

namespace screenshot {

// Sizes the open screenshot window's canvas to its picture and sets up both
// scroll bars against the viewport. Every capture ends with it.
void fitCaptureCanvas();

// Gives the captured picture to the open screenshot window, if there is one.
void setCapturedPicture(const QByteArray& picture);

// True when the screen can be captured here; otherwise says so and gives false.
bool captureAvailable();

}  // namespace screenshot
