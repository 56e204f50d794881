#pragma once
#include "platform/form_window.h"

class QLabel;
namespace platform {
class PictureButton;
class TransparentLabel;
}  // namespace platform

// Asked when closing a modified document: save, end without saving, or go back.
class SaveChangesWindow : public platform::FormWindow {
    Q_OBJECT
public:
    explicit SaveChangesWindow(QWidget* owner = nullptr);

    void onSaveButtonClicked();
    void onDiscardButtonClicked();
    void onCancelButtonClicked();

    QLabel* icon = nullptr;                              // 图片框2
    platform::TransparentLabel* titleLabel = nullptr;    // 透明标签4
    QLabel* banner = nullptr;                            // 图片框1
    platform::PictureButton* saveButton = nullptr;       // 图形按钮1
    platform::TransparentLabel* saveLabel = nullptr;     // 透明标签1
    platform::PictureButton* discardButton = nullptr;    // 图形按钮2
    platform::TransparentLabel* discardLabel = nullptr;  // 透明标签2
    platform::PictureButton* returnButton = nullptr;     // 图形按钮3
    platform::TransparentLabel* returnLabel = nullptr;   // 透明标签3

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_;
};
