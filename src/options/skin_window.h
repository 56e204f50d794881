#pragma once
// The skin window: a picture file becomes the main window's background picture,
// laid out in one of four ways; the skin can be cleared. Modeless, owned by the
// main window.

#include "platform/file_dialog.h"
#include "widgets/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SkinWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit SkinWindow(QWidget* owner);

    QLineEdit* pathBox = nullptr;            // 编辑框1
    QPushButton* openButton = nullptr;       // 按钮1
    QPushButton* clearButton = nullptr;      // 按钮2
    QRadioButton* topLeftRadio = nullptr;    // 单选框1
    QRadioButton* tiledRadio = nullptr;      // 单选框2
    QRadioButton* centredRadio = nullptr;    // 单选框3
    QRadioButton* stretchedRadio = nullptr;  // 单选框4
    platform::FileDialog fileDialog;         // 通用对话框1

    void onOpenPictureButtonClicked();
    void onClearSkinButtonClicked();
    void onDisplayModeRadioClicked1();
    void onDisplayModeRadioClicked2();
    void onDisplayModeRadioClicked3();
    void onDisplayModeRadioClicked4();
};
