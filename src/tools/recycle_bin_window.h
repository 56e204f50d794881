#pragma once
// Empties the user's trash, silently or with the question and progress shown.
// Modeless, owned by the main window; stays open after emptying.

#include "widgets/form_window.h"

class QCheckBox;
class QPushButton;

class RecycleBinWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit RecycleBinWindow(QWidget* owner = nullptr);

    void onEmptyButtonClicked();

    QCheckBox* showDialogsBox = nullptr;  // 选择框1
    QPushButton* emptyButton = nullptr;   // 按钮1
};
