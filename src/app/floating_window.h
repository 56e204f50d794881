#pragma once
#include "widgets/form_window.h"

class QMenu;
namespace widgets {
class TransparentLabel;
}

// A small picture window that stays on top and reaches the program while the
// main window is minimised.
class FloatingWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit FloatingWindow(QWidget* owner = nullptr);

    void onPictureRightButtonUp(int x, int y);
    void onOpenMainWindowMenuItem();
    void onAboutMenuItem();
    void onExitFloatingMenuItem();

    widgets::TransparentLabel* picture = nullptr;  // 图片框1
    QMenu* menu = nullptr;                         // 菜单

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint dragOffset_;
};
