#pragma once
#include "widgets/form_window.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTabWidget;

// The stored options (visual style, start minimised, always on top) and the
// desktop shortcut and log-on start commands.
class OptionsWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit OptionsWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onBlueXpCheckClicked();
    void onGreenXpCheckClicked();
    void onSilverXpCheckClicked();
    void onOkButtonClicked();
    void onDesktopShortcutButtonClicked();
    void onAutoStartButtonClicked();
    void onRemoveAutoStartButtonClicked();

    QTabWidget* tabs = nullptr;              // 选择夹1
    QGroupBox* group = nullptr;              // 分组框1
    QCheckBox* blueBox = nullptr;            // 蓝色XP化
    QCheckBox* greenBox = nullptr;           // 选择框1, disabled
    QCheckBox* silverBox = nullptr;          // 选择框2
    QCheckBox* startMinimisedBox = nullptr;  // 选择框_启动时最小化
    QCheckBox* alwaysOnTopBox = nullptr;     // 选择框3
    QPushButton* shortcutButton = nullptr;
    QPushButton* autoStartButton = nullptr;
    QPushButton* removeAutoStartButton = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    // Keeps at most one style box checked: a box just checked unchecks the others.
    void keepOneStyle(QCheckBox* clicked);
};
