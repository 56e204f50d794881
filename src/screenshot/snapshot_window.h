#pragma once
// The window-and-control picker: every other second it lays a copy of the window
// or control under the pointer over it, in a pink border; a click on the copy
// captures it. Borderless, without owner.

#include "widgets/form_window.h"

class QTimer;

namespace widgets {
class PictureBoard;
}

class SnapshotWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit SnapshotWindow(QWidget* owner = nullptr);

    widgets::PictureBoard* snapshotCanvas = nullptr;  // 快照画板
    QTimer* timer = nullptr;                          // 时钟1

    void onCreated() override;
    void onTimerTick();
    void onSnapshotCanvasMouseDown();
    void onDestroyed();

    // Stays hidden when opened; the first tick shows it.
    void setVisible(bool visible) override;

private:
    void setAlwaysOnTop(bool on);

    bool ticked_ = false;
};
