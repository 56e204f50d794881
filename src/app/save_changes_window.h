#pragma once
#include "widgets/form_window.h"

class QLabel;
namespace widgets {
class PictureButton;
class TransparentLabel;
}  // namespace widgets

// Asked when closing a modified document: save, end without saving, or go back.
class SaveChangesWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit SaveChangesWindow(QWidget* owner = nullptr);

    void onSaveButtonClicked();
    void onDiscardButtonClicked();
    void onCancelButtonClicked();

    QLabel* icon = nullptr;                             // 图片框2
    widgets::TransparentLabel* titleLabel = nullptr;    // 透明标签4
    QLabel* banner = nullptr;                           // 图片框1
    widgets::PictureButton* saveButton = nullptr;       // 图形按钮1
    widgets::TransparentLabel* saveLabel = nullptr;     // 透明标签1
    widgets::PictureButton* discardButton = nullptr;    // 图形按钮2
    widgets::TransparentLabel* discardLabel = nullptr;  // 透明标签2
    widgets::PictureButton* returnButton = nullptr;     // 图形按钮3
    widgets::TransparentLabel* returnLabel = nullptr;   // 透明标签3

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
};
