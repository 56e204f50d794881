#pragma once
// The region picker: the frozen screen shown over the whole screen; a drag draws
// a red frame, a click inside the frame captures what it holds. Borderless,
// without owner.

#include "widgets/form_window.h"

class QFrame;

namespace widgets {
class PictureBoard;
}

class RegionPickerWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit RegionPickerWindow(QWidget* owner = nullptr);

    QFrame* outerFrame = nullptr;                   // 外框
    QFrame* innerFrame = nullptr;                   // 外框1
    widgets::PictureBoard* regionCanvas = nullptr;  // 区域画板

    void onCreated() override;
    void onMouseDown();
    void onMouseMove(int x, int y);
    void onMouseUp();
    void onRegionCanvasMouseMove();
    void onRegionCanvasMouseDown();
    void onDestroyed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Mouse events go to the unit under the pointer, whoever holds the mouse.
    bool dispatchMouse(QEvent* event);
    void watchMouse(QWidget* unit);

    QImage background_;
};
