#pragma once
#include "widgets/form_window.h"

class QTimer;
namespace widgets {
class TransparentLabel;
}

// What outlives one welcome window: its animation step and ready flag.
struct SplashState {
    int animationStep = 0;
    int ready = 0;
};
namespace app {

SplashState& splashState();
void resetSplashState();

}  // namespace app

// The welcome window: shown modal while the main window is created, animates
// "初始化中…" and closes itself after 1500 ms, making the main window visible.
class SplashWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onAnimationTimerTick();
    void onCloseTimerTick();

    widgets::TransparentLabel* welcomeLabel = nullptr;  // 透明标签1
    QTimer* closeTimer = nullptr;                       // 时钟1
    QTimer* animationTimer = nullptr;                   // 时钟2

protected:
    void paintEvent(QPaintEvent* event) override;
    // Only the close timer closes it: the main window is shown as it does.
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap picture_;
    bool closingByTimer_ = false;
};
