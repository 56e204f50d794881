/*
 * Builds the settings window on one tab page and carries out its commands. onCreated loads the
 * stored options into the check boxes and applies them to the main window. keepOneStyle keeps at
 * most one of the three style boxes checked. The OK button writes the minimised, style and
 * always-on-top settings and applies each at once. The shortcut and auto-start buttons need
 * programPath and report the outcome in a message box; removing the auto-start entry needs no
 * path.
 */
#include "options/options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "app/main_window.h"
#include "app/program_info.h"
#include "app/settings_store.h"
#include "options/stored_options.h"
#include "platform/log_on_start.h"
#include "platform/platform.h"
#include "platform/shortcuts.h"
#include "widgets/make_unit.h"
#include "widgets/tab_page.h"
#include "widgets/window_state.h"

namespace {

// The program where it runs now; none when its path is not text, which no
// launcher can name.
std::optional<QString> programPath() {
    // The full name is joined as bytes from the program folder and the executable's name. A folder
    // named in another encoding is therefore caught by isText instead of becoming a wrong path.
    const platform::FileName path =
        platform::sys().programDirectory().entry(platform::sys().executableName());
    if (!path.isText()) return std::nullopt;
    return path.text();
}

}  // namespace

OptionsWindow::OptionsWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("设置"));
    setOuterSize(298, 208);

    tabs = widgets::makeUnit<QTabWidget>(this, "选择夹1", {1, 0, 290, 144});
    QWidget* page = (new widgets::TabPage(tabs, QStringLiteral("系统")))->canvas();

    group = widgets::makeUnit<QGroupBox>(page, "分组框1", {0, 16, 288, 88}, "");
    blueBox = widgets::makeUnit<QCheckBox>(page, "蓝色XP化", {8, 32, 104, 16}, "XP化界面-蓝色");
    greenBox = widgets::makeUnit<QCheckBox>(page, "选择框1", {8, 56, 104, 16}, "XP化界面-绿色");
    // greenBox cannot be clicked, but onCreated can still check it from a stored style 2.
    greenBox->setEnabled(false);
    silverBox = widgets::makeUnit<QCheckBox>(page, "选择框2", {8, 80, 104, 16}, "XP化界面-银色");
    startMinimisedBox = widgets::makeUnit<QCheckBox>(page, "选择框_启动时最小化",
                                                     {120, 32, 120, 16}, "启动时最小化");
    // alwaysOnTopBox is a child of group, not of the page, so its place is measured within the
    // group box.
    alwaysOnTopBox = widgets::makeUnit<QCheckBox>(group, "选择框3", {119, 40, 96, 16}, "总在最前");
    shortcutButton =
        widgets::makeUnit<QPushButton>(page, "按钮_桌面快捷", {7, 112, 80, 24}, "桌面快捷");
    autoStartButton =
        widgets::makeUnit<QPushButton>(page, "按钮_自动启动", {104, 112, 80, 24}, "自动启动");
    removeAutoStartButton =
        widgets::makeUnit<QPushButton>(page, "按钮_自动启动1", {200, 112, 80, 24}, "去除自动启动");
    okButton = widgets::makeUnit<QPushButton>(this, "按钮_保存", {152, 152, 58, 21}, "确 定");
    cancelButton = widgets::makeUnit<QPushButton>(this, "按钮_返回", {224, 152, 58, 21}, "取 消");

    connect(blueBox, &QCheckBox::clicked, this, &OptionsWindow::onBlueXpCheckClicked);
    connect(greenBox, &QCheckBox::clicked, this, &OptionsWindow::onGreenXpCheckClicked);
    connect(silverBox, &QCheckBox::clicked, this, &OptionsWindow::onSilverXpCheckClicked);
    connect(okButton, &QPushButton::clicked, this, &OptionsWindow::onOkButtonClicked);
    connect(shortcutButton, &QPushButton::clicked, this,
            &OptionsWindow::onDesktopShortcutButtonClicked);
    connect(autoStartButton, &QPushButton::clicked, this, &OptionsWindow::onAutoStartButtonClicked);
    connect(removeAutoStartButton, &QPushButton::clicked, this,
            &OptionsWindow::onRemoveAutoStartButtonClicked);
    // Cancel closes without writing anything; nothing is stored until OK is pressed.
    connect(cancelButton, &QPushButton::clicked, this, &OptionsWindow::closeWindow);
}

void OptionsWindow::onCreated() {
    const options::StoredOptions stored = options::readStoredOptions();
    // A stored style outside 1 to 3 reads as 0 and leaves all three boxes unchecked.
    blueBox->setChecked(stored.visualStyle == 1);
    greenBox->setChecked(stored.visualStyle == 2);
    silverBox->setChecked(stored.visualStyle == 3);
    startMinimisedBox->setChecked(stored.startMinimised);
    alwaysOnTopBox->setChecked(stored.alwaysOnTop);
    // The stored options are applied again each time this window opens. For example, a stored
    // start-minimised minimises the main window now.
    if (MainWindow* main = MainWindow::instance()) options::applyOptions(*main, stored);
}

void OptionsWindow::keepOneStyle(QCheckBox* clicked) {
    // Unchecking a box leaves the others alone, so having no box checked is allowed.
    if (!clicked->isChecked()) return;
    for (QCheckBox* box : {blueBox, greenBox, silverBox})
        if (box != clicked) box->setChecked(false);
}

void OptionsWindow::onBlueXpCheckClicked() {
    keepOneStyle(blueBox);
}

void OptionsWindow::onGreenXpCheckClicked() {
    keepOneStyle(greenBox);
}

void OptionsWindow::onSilverXpCheckClicked() {
    keepOneStyle(silverBox);
}

void OptionsWindow::onOkButtonClicked() {
    MainWindow* main = MainWindow::instance();
    // The choice also takes effect now: the main window is minimised if the box is checked, and
    // centred otherwise.
    if (startMinimisedBox->isChecked()) {
        app::writeSetting(app::settings::kStartMinimised, app::settings::kOn);
        widgets::setDisplayState(main, widgets::WindowState::Minimised);
    } else {
        widgets::setDisplayState(main, widgets::WindowState::Centred);
        app::writeSetting(app::settings::kStartMinimised, app::settings::kOff);
    }

    // Applied one after another: silver stays when checked, blue otherwise.
    const struct {
        QCheckBox* box;
        int style;
        int unchecked;
    } styles[] = {{blueBox, 1, 0}, {greenBox, 2, 1}, {silverBox, 3, 1}};
    bool stored = false;
    // Each entry calls setVisualStyle once, so the last call wins. Only blue checked gives 1, 1,
    // 1; only silver gives 0, 1, 3; green alone gives 0, 2, 1; no box gives 0, 1, 1, ending at 1.
    for (const auto& s : styles) {
        if (s.box->isChecked()) {
            platform::appearance().setVisualStyle(s.style);
            app::writeSetting(app::settings::kVisualStyle, QString::number(s.style));
            stored = true;
        } else {
            platform::appearance().setVisualStyle(s.unchecked);
        }
    }
    // No box: the next start keeps the blue style in force now, and this window
    // opens with no box checked.
    if (!stored) app::writeSetting(app::settings::kVisualStyle, QString());

    // The main window gets the flag only when there is one, but the setting is written either way.
    const bool onTop = alwaysOnTopBox->isChecked();
    if (main) main->setAlwaysOnTop(onTop);
    app::writeSetting(app::settings::kAlwaysOnTop,
                      onTop ? app::settings::kOn : app::settings::kOff);
}

void OptionsWindow::onDesktopShortcutButtonClicked() {
    platform::Shortcuts& shortcuts = platform::shortcuts();
    // The desktop folder, the program title and the shortcut extension are appended directly, with
    // nothing added between them.
    const QString path = shortcuts.desktopFolder() + kProgramTitle + platform::kShortcutExtension;
    const std::optional<QString> program = programPath();
    // A program path that is not text ends the same way as a failed create, with the error box.
    if (program && shortcuts.create(path, kProgramTitle, *program))
        platform::dialogs().messageBox(QStringLiteral("在桌面 ") + shortcuts.desktopFolder() +
                                           QStringLiteral(" 创建快捷方式顺利完成！"),
                                       platform::mb::kIconInformation,
                                       QStringLiteral("操作已完成！"));
    else
        platform::dialogs().messageBox(QStringLiteral("在桌面创建快捷方式失败！！！"),
                                       platform::mb::kIconError, QStringLiteral("操作未完成！"));
}

void OptionsWindow::onAutoStartButtonClicked() {
    const std::optional<QString> program = programPath();
    // The log-on entry is keyed by the program title, which is the key
    // onRemoveAutoStartButtonClicked removes.
    if (program && platform::logOnStart().add(kProgramTitle, *program))
        platform::dialogs().messageBox(
            QStringLiteral("设置启动时自动运行成功!请不要移动本软件的目录位置,"
                           "否则请重新使用本功能设置."),
            platform::mb::kIconInformation, QStringLiteral("成功"));
    else
        platform::dialogs().messageBox(QStringLiteral("设置启动时自动运行失败!"),
                                       platform::mb::kIconError, QStringLiteral("失败"));
}

void OptionsWindow::onRemoveAutoStartButtonClicked() {
    // Removal needs no program path, so it still runs when programPath would give none.
    const bool removed = platform::logOnStart().remove(kProgramTitle);
    platform::dialogs().messageBox(removed ? QStringLiteral("删除启动项目成功,以后不再启动本项了.")
                                           : QStringLiteral("删除启动项目失败!"),
                                   platform::mb::kOk, QString());
}
