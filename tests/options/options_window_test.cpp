// The options window: its units, the stored options it shows and applies, the
// style boxes, "确 定" and the shortcut and log-on start commands.
#include "options/options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/settings_store.h"
#include "platform/log_on_start.h"
#include "platform/shortcuts.h"
#include "support/app_fixture.h"
#include "support/desktop_entry_reader.h"
#include "support/feedback_answer.h"
#include "support/qstring_printer.h"
#include "support/read_only_folder.h"
#include "widgets/window_state.h"

using testing_support::AppTest;
namespace ts = testing_support;

namespace {

const QString kShortcutDone = QStringLiteral("操作已完成！");

// Adds helpers for opening the options window and reading the styles applied since a given point.
class OptionsWindowTest : public AppTest {
protected:
    // Opens the window through its menu item; when none is open it records a failure and returns
    // nullptr, so callers still need ASSERT_TRUE before using it.
    OptionsWindow* openOptions() {
        window->menuItem(QStringLiteral("记事选项..."))->trigger();
        auto* options = widgets::findOpen<OptionsWindow>();
        EXPECT_TRUE(options);
        return options;
    }
    // The feedback answer line is appended to the given lines, so every start carries it.
    void startWith(const QStringList& settingLines) {
        ts::setSettings(fake, settingLines + QStringList{testing_support::feedbackAnswerLine()});
        start();
    }
    // Returns the style numbers applied after position `from`; callers take the history size first
    // and compare what follows.
    QList<int> stylesSince(qsizetype from) const { return fake.appearance.history.mid(from); }
};

// Counts the times the program itself hides a window (a minimise is no hide).
class HideCounter : public QObject {
public:
    // The filter is installed at construction, so only hides after that point are counted.
    explicit HideCounter(QWidget* watched) { watched->installEventFilter(this); }
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Spontaneous hides come from the window system, such as a minimise, and are not counted;
        // returning false lets every event go on to the window.
        if (event->type() == QEvent::Hide && !event->spontaneous()) ++hides;
        return false;
    }
};

TEST_F(OptionsWindowTest, UnitsAsDefined) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->windowTitle(), QStringLiteral("设置"));
    // 298 − 8 by 208 − 29 gives a window of 290 × 179.
    EXPECT_EQ(options->size(), QSize(298 - 8, 208 - 29));
    EXPECT_EQ(options->parentWidget(), window);
    EXPECT_FALSE(options->isModal());

    auto* tabs = options->findChild<QTabWidget*>(QStringLiteral("选择夹1"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->geometry(), QRect(1, 0, 290, 144));
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("系统"));
    auto* group = options->findChild<QGroupBox*>(QStringLiteral("分组框1"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->geometry(), QRect(0, 16, 288, 88));
    EXPECT_TRUE(group->title().isEmpty());

    // Five check boxes; only "总在最前" sits inside the group box, and only the green box is disabled.
    const struct {
        const char* name;
        QRect place;
        const char* caption;
        bool inGroup;
        bool enabled;
    } boxes[] = {
        {"蓝色XP化", {8, 32, 104, 16}, "XP化界面-蓝色", false, true},
        {"选择框1", {8, 56, 104, 16}, "XP化界面-绿色", false, false},
        {"选择框2", {8, 80, 104, 16}, "XP化界面-银色", false, true},
        {"选择框_启动时最小化", {120, 32, 120, 16}, "启动时最小化", false, true},
        {"选择框3", {119, 40, 96, 16}, "总在最前", true, true},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        auto* box = options->findChild<QCheckBox*>(QString::fromUtf8(b.name));
        ASSERT_TRUE(box);
        EXPECT_EQ(box->geometry(), b.place);
        EXPECT_EQ(box->text(), QString::fromUtf8(b.caption));
        // None is checked, since start() stored no options.
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->isEnabled(), b.enabled);
        // In the group box, or beside it on the tab page (not hidden behind it).
        if (b.inGroup) {
            EXPECT_EQ(box->parentWidget(), group);
        } else {
            EXPECT_EQ(box->parentWidget(), group->parentWidget());
            // The group box spans 0..288 by 16..104 and covers these boxes' places, so the tab
            // page's child at each box centre must be the box itself, not the group box.
            EXPECT_EQ(box->parentWidget()->childAt(box->geometry().center()), box);
        }
    }
    const struct {
        const char* name;
        QRect place;
        const char* caption;
        bool onPage;
    } buttons[] = {
        {"按钮_桌面快捷", {7, 112, 80, 24}, "桌面快捷", true},
        {"按钮_自动启动", {104, 112, 80, 24}, "自动启动", true},
        {"按钮_自动启动1", {200, 112, 80, 24}, "去除自动启动", true},
        {"按钮_保存", {152, 152, 58, 21}, "确 定", false},
        {"按钮_返回", {224, 152, 58, 21}, "取 消", false},
    };
    // The three command buttons are on the tab page; "确 定" and "取 消" are direct children of the
    // options window.
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = options->findChild<QPushButton*>(QString::fromUtf8(b.name));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->geometry(), b.place);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->parentWidget(),
                  b.onPage ? group->parentWidget() : static_cast<QWidget*>(options));
    }
}

TEST_F(OptionsWindowTest, OpeningShowsAndAppliesTheStoredOptions) {
    // Stored values and what opening shows: only exactly "1", "2" or "3" checks a style box, so
    // "4", the full-width "３" and "0" check none; only exactly "真" counts as true, so "true", "1",
    // "真真" and "" leave a box clear.
    const struct {
        const char* style;
        const char* minimised;
        const char* onTop;
        int checkedStyle;  // 0 none
        bool minimisedChecked;
        bool onTopChecked;
    } cases[] = {
        {nullptr, nullptr, nullptr, 0, false, false},
        {"1", "假", "假", 1, false, false},
        {"2", "真", "假", 2, true, false},
        {"3", "假", "真", 3, false, true},
        {"4", "true", "1", 0, false, false},
        {"３", "真真", "", 0, false, false},
        {"0", "真", "真", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style ? c.style : "-") + "/" +
                     (c.minimised ? c.minimised : "-"));
        // A fresh fixture for each case, so no window or stored option carries over.
        TearDown();
        SetUp();
        QStringList lines;
        if (c.style) lines << QStringLiteral("系统设置/XP风格=") + QString::fromUtf8(c.style);
        if (c.minimised)
            lines << QStringLiteral("系统设置/启动时最小化=") + QString::fromUtf8(c.minimised);
        if (c.onTop) lines << QStringLiteral("系统设置/总在最前=") + QString::fromUtf8(c.onTop);
        startWith(lines);
        // What the start applied is undone, so that the window's own doing shows.
        widgets::setDisplayState(window, widgets::WindowState::Normal);
        window->setAlwaysOnTop(false);
        // Taken after the reset, so only what opening the options window applies is compared.
        const qsizetype before = fake.appearance.history.size();

        OptionsWindow* options = openOptions();
        ASSERT_TRUE(options);
        EXPECT_EQ(options->blueBox->isChecked(), c.checkedStyle == 1);
        EXPECT_EQ(options->greenBox->isChecked(), c.checkedStyle == 2);
        EXPECT_EQ(options->silverBox->isChecked(), c.checkedStyle == 3);
        // The green box stays disabled even when the stored style checks it.
        EXPECT_FALSE(options->greenBox->isEnabled());
        EXPECT_EQ(options->startMinimisedBox->isChecked(), c.minimisedChecked);
        EXPECT_EQ(options->alwaysOnTopBox->isChecked(), c.onTopChecked);
        // Opening applies the stored style once when it is 1 to 3, and nothing otherwise.
        EXPECT_EQ(stylesSince(before), c.checkedStyle ? QList<int>{c.checkedStyle} : QList<int>{});
        // Opening also minimises the window when the stored option is "真", and sets the stacking
        // from its box.
        EXPECT_EQ(widgets::displayState(window), c.minimisedChecked
                                                     ? widgets::WindowState::Minimised
                                                     : widgets::WindowState::Normal);
        EXPECT_EQ(window->isAlwaysOnTop(), c.onTopChecked);
    }
}

// The about window puts style 1 in force; opening the options window brings back the stored 3.
TEST_F(OptionsWindowTest, SilverComesBackAfterTheAboutWindowSetBlue) {
    startWith({QStringLiteral("系统设置/XP风格=3")});
    window->menuItem(QStringLiteral("软件关于"))->trigger();
    EXPECT_EQ(fake.appearance.current, 1);
    openOptions();
    EXPECT_EQ(fake.appearance.current, 3);
}

TEST_F(OptionsWindowTest, AtMostOneStyleBoxIsChecked) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    // Clicks at x = 6, mid-height, on the box's indicator.
    auto click = [](QCheckBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    };
    auto checked = [&] {
        return QList<bool>{options->blueBox->isChecked(), options->greenBox->isChecked(),
                           options->silverBox->isChecked()};
    };
    click(options->blueBox);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false}));
    click(options->silverBox);
    EXPECT_EQ(checked(), (QList<bool>{false, false, true}));
    // Clicking the checked box clears it and checks no other.
    click(options->silverBox);
    EXPECT_EQ(checked(), (QList<bool>{false, false, false}));
    // The green box cannot be clicked.
    click(options->greenBox);
    EXPECT_EQ(checked(), (QList<bool>{false, false, false}));
    // Checked by the stored style, it is cleared by another box, and its own
    // rule clears the others.
    options->greenBox->setChecked(true);
    click(options->blueBox);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false}));
    options->greenBox->setChecked(true);
    // The green box is disabled and ignores clicks, so its handler is called directly.
    options->onGreenXpCheckClicked();
    EXPECT_EQ(checked(), (QList<bool>{false, true, false}));
    // The other options are not touched, nothing is applied or stored.
    EXPECT_FALSE(options->startMinimisedBox->isChecked());
    // The style setting is still empty.
    EXPECT_TRUE(app::readSetting(app::settings::kVisualStyle).isEmpty());
}

TEST_F(OptionsWindowTest, OkAppliesTheStylesInTurnAndStoresThem) {
    // One style is applied per box, in the order blue, green, silver: blue gives 1 if checked else
    // 0, green 2 else 1, silver 3 else 1. The last one stays in force, so it is 1 unless silver is
    // checked. E.g. silver alone gives {0, 1, 3}.
    const struct {
        const char* stored;  // before opening
        int check;           // box the user checks: 0 none, 1 blue, 3 silver
        QList<int> applied;
        int inForce;
        const char* storedAfter;
    } cases[] = {
        {nullptr, 0, {0, 1, 1}, 1, ""},
        {"3", 0, {0, 1, 1}, 1, ""},
        {nullptr, 1, {1, 1, 1}, 1, "1"},
        {nullptr, 3, {0, 1, 3}, 3, "3"},
        // The disabled green box, checked from the settings.
        {"2", -1, {0, 2, 1}, 1, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        TearDown();
        SetUp();
        // A stored "3" with nothing checked stores "" afterwards, so OK stores what the boxes
        // show, not what was stored.
        startWith(
            c.stored ? QStringList{QStringLiteral("系统设置/XP风格=") + QString::fromUtf8(c.stored)}
                     : QStringList{});
        OptionsWindow* options = openOptions();
        ASSERT_TRUE(options);
        // Check 0 clears both boxes, since a stored "3" would otherwise leave silver checked.
        // Check −1 leaves the green box as the stored style checked it.
        if (c.check == 0) {
            options->blueBox->setChecked(false);
            options->silverBox->setChecked(false);
        } else if (c.check > 0) {
            QCheckBox* box = c.check == 1 ? options->blueBox : options->silverBox;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        // Taken after the box clicks, so only what OK applies is compared.
        const qsizetype before = fake.appearance.history.size();
        QTest::mouseClick(options->okButton, Qt::LeftButton);
        EXPECT_EQ(stylesSince(before), c.applied);
        EXPECT_EQ(fake.appearance.current, c.inForce);
        EXPECT_EQ(app::readSetting(app::settings::kVisualStyle), QString::fromUtf8(c.storedAfter));
        // The window stays open.
        EXPECT_EQ(widgets::findOpen<OptionsWindow>(), options);
    }
}

// OK minimises or centres the main window, sets its stacking and stores both options as "真" or
// "假".
TEST_F(OptionsWindowTest, OkMinimisesOrCentresAndSetsTheStacking) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);

    options->startMinimisedBox->setChecked(true);
    options->alwaysOnTopBox->setChecked(true);
    // The stacking goes to the window manager in place: hidden and shown again, the
    // window would race its minimising and could come back shown.
    const HideCounter mainHidden(window);
    // Called directly rather than clicked.
    options->onOkButtonClicked();
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    EXPECT_TRUE(window->isAlwaysOnTop());
    // Both the window's own state and the flag on its window handle must show the stacking.
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The stacking change must not hide the main window.
    EXPECT_EQ(mainHidden.hides, 0);
    EXPECT_EQ(app::readSetting(app::settings::kStartMinimised), QStringLiteral("真"));
    EXPECT_EQ(app::readSetting(app::settings::kAlwaysOnTop), QStringLiteral("真"));

    // Unchecked: state 1, centred and no longer minimised, also from normal.
    options->startMinimisedBox->setChecked(false);
    options->alwaysOnTopBox->setChecked(false);
    // Round 0 starts from the minimised state left above, round 1 from a normal window.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Moved off-centre, so the centring below is visible.
        window->move(3, 7);
        options->onOkButtonClicked();
        EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
        EXPECT_FALSE(window->isMinimized());
        const QRect area = window->screen()->availableGeometry();
        // Centred in the available area, e.g. area 1920 × 1080 at the origin (centre 959, 539) and
        // a 780 × 633 window (centre 389, 316) give (570, 223).
        EXPECT_EQ(window->pos(), area.center() - window->rect().center());
        EXPECT_FALSE(window->isAlwaysOnTop());
        EXPECT_EQ(app::readSetting(app::settings::kStartMinimised), QStringLiteral("假"));
        EXPECT_EQ(app::readSetting(app::settings::kAlwaysOnTop), QStringLiteral("假"));
    }
}

TEST_F(OptionsWindowTest, CancelClosesWithoutStoring) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    options->silverBox->setChecked(true);
    options->alwaysOnTopBox->setChecked(true);
    QPointer<OptionsWindow> guard(options);
    QTest::mouseClick(options->cancelButton, Qt::LeftButton);
    // Pending deferred deletions are run, so a window whose deletion was deferred is gone before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(widgets::findOpen<OptionsWindow>());
    // Neither the checked silver box nor the on-top box was stored or applied.
    EXPECT_TRUE(app::readSetting(app::settings::kVisualStyle).isEmpty());
    EXPECT_TRUE(app::readSetting(app::settings::kAlwaysOnTop).isEmpty());
    EXPECT_FALSE(window->isAlwaysOnTop());
}

TEST_F(OptionsWindowTest, ShortcutAndLogOnStartMessages) {
    start();
    // A program folder with a space, and an executable named unlike the program.
    fake.system.programDir = QStringLiteral("/opt/my tools");
    fake.system.exeName = QStringLiteral("notes-bin");
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    const QString program = QStringLiteral("/opt/my tools/notes-bin");

    // The cases share the fakes and run in order: success shows style 64, failure 16, and removal
    // shows 0 with no title. The last three add an entry, remove it, then find nothing to remove.
    const struct {
        QPushButton* button;
        bool succeeds;
        const char* text;
        int style;
        const char* title;
    } cases[] = {
        {options->shortcutButton, true, "在桌面 /home/user/Desktop/ 创建快捷方式顺利完成！", 64,
         "操作已完成！"},
        {options->shortcutButton, false, "在桌面创建快捷方式失败！！！", 16, "操作未完成！"},
        {options->autoStartButton, true,
         "设置启动时自动运行成功!请不要移动本软件的目录位置,否则请重新使用本功能设置.", 64, "成功"},
        {options->autoStartButton, false, "设置启动时自动运行失败!", 16, "失败"},
        {options->removeAutoStartButton, false, "删除启动项目失败!", 0, ""},
        {options->autoStartButton, true,
         "设置启动时自动运行成功!请不要移动本软件的目录位置,否则请重新使用本功能设置.", 64, "成功"},
        {options->removeAutoStartButton, true, "删除启动项目成功,以后不再启动本项了.", 0, ""},
        // Nothing left to remove.
        {options->removeAutoStartButton, true, "删除启动项目失败!", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both fakes follow the same success flag for each case.
        fake.shortcuts.succeeds = fake.logOnStart.succeeds = c.succeeds;
        fake.dialogs.messageBoxes.clear();
        QTest::mouseClick(c.button, Qt::LeftButton);
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(fake.dialogs.messageBoxes[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(fake.dialogs.messageBoxes[0].style, c.style);
        EXPECT_EQ(fake.dialogs.messageBoxes[0].title, QString::fromUtf8(c.title));
    }
    // Named for the program whatever the executable is called, pointing to it.
    ASSERT_EQ(fake.shortcuts.created.size(), 2);
    // The first shortcut is named "Tavelun" on the desktop and points to the full program path,
    // not to the executable's own name.
    EXPECT_EQ(fake.shortcuts.created[0],
              (fake::Shortcut{QStringLiteral("/home/user/Desktop/Tavelun.desktop"),
                              QStringLiteral("Tavelun"), program}));
    // No log-on start entry is left, since the last case but one removed it.
    EXPECT_TRUE(fake.logOnStart.entries.isEmpty());
    fake.logOnStart.succeeds = true;
    options->onAutoStartButtonClicked();
    // The entry is kept under the program's name and holds the full program path.
    EXPECT_EQ(fake.logOnStart.entries.value(QStringLiteral("Tavelun")), program);
}

// The Linux services in a private home: real files, real failures.
class OptionsOnLinuxTest : public OptionsWindowTest {
protected:
    // Points HOME, XDG_CONFIG_HOME and XDG_DESKTOP_DIR into the temporary home, saving their
    // values first, and installs the Linux log-on start and shortcut services, keeping the
    // previous ones for TearDown.
    void SetUp() override {
        OptionsWindowTest::SetUp();
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR"})
            saved.append({name, qgetenv(name)});
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DESKTOP_DIR", QFile::encodeName(home.filePath(QStringLiteral("Desktop"))));
        QDir().mkpath(home.filePath(QStringLiteral("Desktop")));
        // installService returns the service it replaces, which TearDown puts back.
        previousLogOnStart =
            platform::installService<platform::LogOnStart>(platform::linuxLogOnStart());
        previousShortcuts =
            platform::installService<platform::Shortcuts>(platform::linuxShortcuts());
        // The program in a folder whose name needs every kind of quoting.
        programFolder = home.filePath(QStringLiteral("apps/we \"q\" 100% $HOME \\ x"));
        // The folder must exist so that the written entries can name a real program.
        QDir().mkpath(programFolder);
        fake.system.programDir = programFolder;
        fake.system.exeName = QStringLiteral("tavelun");
    }
    // Undoes SetUp in reverse: services first, then the environment, then the base fixture.
    void TearDown() override {
        platform::installService<platform::LogOnStart>(previousLogOnStart);
        platform::installService<platform::Shortcuts>(previousShortcuts);
        for (const auto& [name, value] : saved) qputenv(name, value);
        OptionsWindowTest::TearDown();
    }
    // The entry is valid and starts the program.
    void expectLauncher(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray entry = file.readAll();
        // The Exec value is split into arguments and the started program taken from them; it must
        // equal the folder path plus "/tavelun", so every quoted character comes back unchanged.
        EXPECT_EQ(ts::startedProgram(
                      ts::execArguments(ts::desktopEntryValue(entry, QStringLiteral("Exec")))),
                  programFolder + QStringLiteral("/tavelun"));
        bool ok = false;
        // The validator reports through `ok` and its text; both must show no problem.
        const QString problems = ts::validateDesktopFile(path, &ok);
        EXPECT_TRUE(ok && problems.isEmpty()) << problems.toStdString();
    }
    QString lastMessage() const {
        // An empty string when no message box was shown.
        return fake.dialogs.messageBoxes.isEmpty() ? QString()
                                                   : fake.dialogs.messageBoxes.last().text;
    }

    // The private home; everything the tests write is under it.
    QTemporaryDir home;
    QString programFolder;
    QList<std::pair<const char*, QByteArray>> saved;
    platform::LogOnStart* previousLogOnStart = nullptr;
    platform::Shortcuts* previousShortcuts = nullptr;
};

TEST_F(OptionsOnLinuxTest, DesktopShortcut) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    const QString desktop = home.filePath(QStringLiteral("Desktop"));
    options->onDesktopShortcutButtonClicked();
    EXPECT_EQ(lastMessage(),
              QStringLiteral("在桌面 ") + desktop + QStringLiteral("/ 创建快捷方式顺利完成！"));
    const QString shortcut = desktop + QStringLiteral("/Tavelun.desktop");
    expectLauncher(shortcut);
    // The shortcut is made executable for its owner.
    EXPECT_TRUE(QFile::permissions(shortcut) & QFile::ExeOwner);

    // A desktop folder that cannot be written.
    QFile::remove(shortcut);
    {
        // Scoped to this block, so the later attempts run after it is gone.
        ts::ReadOnlyFolder locked(desktop);
        ASSERT_TRUE(locked.readOnly());
        options->onDesktopShortcutButtonClicked();
        EXPECT_EQ(lastMessage(), QStringLiteral("在桌面创建快捷方式失败！！！"));
        EXPECT_EQ(fake.dialogs.messageBoxes.last().style, 16);
        // A failed attempt leaves no file behind.
        EXPECT_FALSE(QFile::exists(shortcut));
    }
    // A desktop named in the user-dirs file wins over the environment.
    const QString other = home.filePath(QStringLiteral("桌面"));
    QDir().mkpath(other);
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    // The user-dirs file is read from XDG_CONFIG_HOME, which SetUp pointed into the home.
    QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/\xe6\xa1\x8c\xe9\x9d\xa2\"\n");
    dirs.close();
    // The shortcut must go to the folder the user-dirs file names, not to XDG_DESKTOP_DIR.
    options->onDesktopShortcutButtonClicked();
    EXPECT_EQ(lastMessage(),
              QStringLiteral("在桌面 ") + other + QStringLiteral("/ 创建快捷方式顺利完成！"));
    expectLauncher(other + QStringLiteral("/Tavelun.desktop"));
}

TEST_F(OptionsOnLinuxTest, LogOnStartAddedAndRemoved) {
    start();
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    const QString entry = home.filePath(QStringLiteral(".config/autostart/Tavelun.desktop"));
    // The autostart folder follows XDG_CONFIG_HOME.
    ASSERT_EQ(platform::autostartFolder() + QStringLiteral("/Tavelun.desktop"), entry);

    // No entry yet: removing it fails.
    options->onRemoveAutoStartButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("删除启动项目失败!"));

    options->onAutoStartButtonClicked();
    EXPECT_EQ(fake.dialogs.messageBoxes.last().title, QStringLiteral("成功"));
    expectLauncher(entry);
    // Again: the entry is replaced, not doubled.
    options->onAutoStartButtonClicked();
    EXPECT_EQ(fake.dialogs.messageBoxes.last().title, QStringLiteral("成功"));
    // Exactly one file, hidden ones included, so a second add leaves neither a second entry nor a
    // stray file.
    EXPECT_EQ(QDir(platform::autostartFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tavelun.desktop")});

    options->onRemoveAutoStartButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("删除启动项目成功,以后不再启动本项了."));
    EXPECT_FALSE(QFile::exists(entry));
    options->onRemoveAutoStartButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("删除启动项目失败!"));

    // An autostart folder that cannot be written.
    ts::ReadOnlyFolder locked(platform::autostartFolder());
    ASSERT_TRUE(locked.readOnly());
    options->onAutoStartButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("设置启动时自动运行失败!"));
    EXPECT_EQ(fake.dialogs.messageBoxes.last().title, QStringLiteral("失败"));
    EXPECT_FALSE(QFile::exists(entry));
}

// A program folder whose name is not UTF-8: no desktop entry can name the
// program, so both commands fail and leave no entry behind.
TEST_F(OptionsOnLinuxTest, ProgramFolderThatIsNotText) {
    start();
    // The folder is given as raw bytes, since its name is not UTF-8.
    fake.system.programDir =
        platform::FileName::fromBytes(QFile::encodeName(home.path()) + "/apps/t\xff\xfex");
    OptionsWindow* options = openOptions();
    ASSERT_TRUE(options);
    options->onDesktopShortcutButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("在桌面创建快捷方式失败！！！"));
    EXPECT_EQ(fake.dialogs.messageBoxes.last().title, QStringLiteral("操作未完成！"));
    options->onAutoStartButtonClicked();
    EXPECT_EQ(lastMessage(), QStringLiteral("设置启动时自动运行失败!"));
    EXPECT_EQ(fake.dialogs.messageBoxes.last().title, QStringLiteral("失败"));
    // Neither command leaves any file, hidden ones included, on the desktop.
    EXPECT_EQ(QDir(home.filePath(QStringLiteral("Desktop"))).entryList(QDir::Files | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(QFile::exists(platform::autostartFolder() + QStringLiteral("/Tavelun.desktop")));
}

}  // namespace
