/*
 * Starts the application through the AppTest fixture and checks the state it comes up in. The
 * tests cover the first-start feedback window, settings applied from a file written elsewhere, the
 * welcome window's animation and close, the main window's layout, and its menus. Settings are
 * seeded with setSettings as section/key=value lines before start() runs. whenOpen registers a
 * check that runs when a window of the given type opens during start(). The fixture gives the main
 * window as window and the fake platform as fake, whose appearance history records each visual
 * style applied.
 */
#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/floating_window.h"
#include "app/globals.h"
#include "app/settings_store.h"
#include "app/splash_window.h"
#include "options/feedback_window.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/modal_driver.h"
#include "widgets/transparent_label.h"
#include "widgets/window_state.h"

using testing_support::AppTest;
using testing_support::whenOpen;

namespace {

class StartupTest : public AppTest {};

TEST_F(StartupTest, FirstStartWithoutSettingsFile) {
    bool feedbackShown = false;
    // With no settings file, start() opens the feedback window modally and without a parent.
    whenOpen<FeedbackWindow>([&](FeedbackWindow* w) {
        feedbackShown = true;
        EXPECT_TRUE(w->isModal());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("提意见，共享欢乐"));
        EXPECT_FALSE(w->parentWidget());
    });
    start();
    EXPECT_TRUE(feedbackShown);
    EXPECT_TRUE(window->isVisible());
    // Defaults of a first start: 780 by 633, frameless, an empty unmodified editor, the history
    // submenu hidden and visual style 1.
    EXPECT_EQ(window->size(), QSize(780, 633));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavelun"));
    EXPECT_EQ(window->titleLabel->caption(), QStringLiteral("TavelunV2.4"));
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_FALSE(editor()->document()->isModified());
    EXPECT_FALSE(window->submenu(QStringLiteral("历史记录"))->menuAction()->isVisible());
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), QString());
    EXPECT_EQ(fake.appearance.current, 1);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
    EXPECT_FALSE(window->isAlwaysOnTop());
    ASSERT_TRUE(window->trayIcon);
    EXPECT_EQ(window->trayIcon->toolTip(), QStringLiteral("TavelunV2.4"));
    // The floating window opens at start as a top-level window with no owner.
    FloatingWindow* floating = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(floating);
    EXPECT_TRUE(floating->isVisible());
    EXPECT_FALSE(floating->parentWidget());
    // Answering the feedback window stored the marker.
    EXPECT_EQ(app::readSetting(app::settings::kFeedbackAnswered),
              testing_support::feedbackAnswerValue());
}

TEST_F(StartupTest, WindowsWrittenSettingsAreApplied) {
    // GBK, CR LF, sections in another order than the program writes them.
    testing_support::setSettings(
        fake, {testing_support::feedbackAnswerLine(), QStringLiteral("系统设置/XP风格=3"),
               QStringLiteral("系统设置/启动时最小化=真"), QStringLiteral("系统设置/总在最前=真"),
               QStringLiteral("打开对话框/初始目录=C:\\文档\\笔记.txt"),
               QStringLiteral("Tavelun/文件路径=C:\\文档\\笔记.txt")});
    bool feedbackShown = false;
    whenOpen<FeedbackWindow>([&](FeedbackWindow*) { feedbackShown = true; });
    start();
    // The stored feedback marker keeps the feedback window from opening.
    EXPECT_FALSE(feedbackShown);
    EXPECT_EQ(fake.appearance.current, 3);
    // The default style is applied before the stored one replaces it, so the history begins with
    // 1.
    EXPECT_EQ(fake.appearance.history.first(), 1);  // blue first, then replaced
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    EXPECT_TRUE(window->isAlwaysOnTop());
    EXPECT_TRUE(window->submenu(QStringLiteral("历史记录"))->menuAction()->isVisible());
    // The stored last document becomes the first history item and the current path, yet its text
    // is not loaded into the editor.
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")),
              QStringLiteral("C:\\文档\\笔记.txt"));
    EXPECT_EQ(window->currentDocumentPath(), QStringLiteral("C:\\文档\\笔记.txt"));
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_FALSE(editor()->document()->isModified());
    // The stored file is not read at start.
    EXPECT_TRUE(fake.files.writes.isEmpty());
}

TEST_F(StartupTest, UnknownStoredValuesChangeNothing) {
    // Marker 'x', style 4, '1' for minimise and '假' for always on top: none of them counts, so
    // every default stays, whereas '真' turned the flags on in the test above.
    testing_support::setSettings(
        fake, {testing_support::feedbackAnswerLine(QStringLiteral("x")),
               QStringLiteral("系统设置/XP风格=4"), QStringLiteral("系统设置/启动时最小化=1"),
               QStringLiteral("系统设置/总在最前=假")});
    start();
    EXPECT_EQ(fake.appearance.current, 1);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
    EXPECT_FALSE(window->isAlwaysOnTop());
}

TEST_F(StartupTest, HistoryPathWithAmpersandIsShownAsIs) {
    testing_support::setSettings(fake, {testing_support::feedbackAnswerLine(),
                                        QStringLiteral("Tavelun/文件路径=/home/a&b/c.txt")});
    start();
    // The caption keeps the single ampersand, while the action text doubles it so Qt shows it
    // literally instead of taking it as a shortcut mark.
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), QStringLiteral("/home/a&b/c.txt"));
    EXPECT_EQ(window->menuItem(QStringLiteral("历史1"))->text(),
              QStringLiteral("/home/a&&b/c.txt"));
}

TEST_F(StartupTest, WelcomeWindowAnimatesAndShowsTheMainWindowAsItCloses) {
    testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
    QStringList captions;
    bool mainVisibleBefore = true, mainVisibleAfter = false, trayUpWhenShown = true;
    whenOpen<SplashWindow>([&](SplashWindow* splash) {
        // The ticks are called by hand here, so the captions and the main window's visibility are
        // sampled in a fixed order.
        EXPECT_EQ(app::splashState().ready, 1);
        EXPECT_EQ(splash->size(), QSize(513, 388));
        EXPECT_EQ(splash->closeTimer->interval(), 1500);
        EXPECT_EQ(splash->animationTimer->interval(), 300);
        captions << splash->welcomeLabel->caption();
        // Five animation ticks cycle the trailing ellipses through one, two, three, none and one
        // again.
        for (int i = 0; i < 5; ++i) {
            splash->onAnimationTimerTick();
            captions << splash->welcomeLabel->caption();
        }
        MainWindow* main = MainWindow::instance();
        mainVisibleBefore = main->isVisible();
        // The close tick is what shows the main window; the tray icon is still absent right after
        // it, so the icon is created only after that.
        splash->onCloseTimerTick();
        mainVisibleAfter = main->isVisible();
        trayUpWhenShown = main->trayIcon != nullptr;
        EXPECT_FALSE(splash->closeTimer->isActive());
        EXPECT_FALSE(splash->animationTimer->isActive());
    });
    start();
    // U+2026, the single-character ellipsis that the animation appends.
    const QString e = QString(QChar(0x2026));
    EXPECT_EQ(
        captions,
        (QStringList{QStringLiteral("欢迎使用Tavelun"), QStringLiteral("初始化中") + e,
                     QStringLiteral("初始化中") + e + e, QStringLiteral("初始化中") + e + e + e,
                     QStringLiteral("初始化中"), QStringLiteral("初始化中") + e}));
    EXPECT_FALSE(mainVisibleBefore);
    EXPECT_TRUE(mainVisibleAfter);
    EXPECT_FALSE(trayUpWhenShown);
    EXPECT_FALSE(widgets::findOpen<SplashWindow>());
}

// The welcome window closes only by its timer: a close asked for by the window
// manager (Alt+F4) would end its modal loop with the main window never shown.
TEST_F(StartupTest, WelcomeWindowStaysUntilItsCloseTimer) {
    // Only built, so a main window that becomes visible below can only have been shown by the
    // close tick.
    MainWindow main;  // built, not shown yet
    // Opened modeless so the test keeps control instead of entering a modal loop.
    auto* splash = widgets::openWindow<SplashWindow>(nullptr, widgets::Modality::Modeless);
    ASSERT_TRUE(splash);
    // A plain close request is refused and the window stays open.
    EXPECT_FALSE(splash->close());
    EXPECT_EQ(widgets::findOpen<SplashWindow>(), splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(main.isVisible());

    // The close tick closes the welcome window and shows the main window built above.
    splash->onCloseTimerTick();
    EXPECT_FALSE(widgets::findOpen<SplashWindow>());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(StartupTest, MainWindowUnitsArePlacedAsDefined) {
    testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
    start();
    // Object names with their expected geometry and visibility; the two full-size editors share
    // one place with only the first shown, and the small 编辑框2 starts hidden.
    struct Unit {
        const char* name;
        QRect place;
        bool visible;
    } const units[] = {
        {"编辑框1", {0, 24, 780, 584}, true},    {"编辑框3", {0, 24, 780, 584}, false},
        {"编辑框2", {280, 240, 176, 24}, false}, {"软件标题", {26, 0, 110, 24}, true},
        {"图形按钮2", {6, 4, 16, 16}, true},     {"超级按钮1", {136, 8, 8, 8}, true},
        {"超级按钮2", {160, 8, 8, 8}, true},     {"超级按钮4", {184, 8, 8, 8}, true},
        {"超级按钮3", {208, 8, 8, 8}, true},     {"超级按钮5", {232, 8, 8, 8}, true},
        {"最小化", {731, 1, 19, 19}, true},      {"关闭", {752, 1, 19, 19}, true},
        {"时间标签", {0, 608, 304, 16}, true},   {"透明标签1", {320, 608, 248, 16}, true},
        {"透明标签2", {648, 608, 80, 16}, true},
    };
    for (const Unit& u : units) {
        // Units are found by object name, so a renamed widget fails here with its name in the
        // message.
        auto* w = window->findChild<QWidget*>(QString::fromUtf8(u.name));
        ASSERT_TRUE(w) << u.name;
        EXPECT_EQ(w->geometry(), u.place) << u.name;
        EXPECT_EQ(w->isVisible(), u.visible) << u.name;
    }
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("超级按钮3"))->toolTip(),
              QStringLiteral("打开各种实用工具"));
    EXPECT_EQ(window->forumLabel->caption().left(5), QStringLiteral("交流论坛："));
    EXPECT_EQ(window->communityLabel->caption(), QStringLiteral("Pellora技术社区"));
    // Editor font of 20 pixels, both scroll bars always off, and the window's background colour.
    EXPECT_EQ(editor()->font().pixelSize(), 20);
    EXPECT_EQ(editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(38, 176, 242));
    // Chinese captions have glyphs in the font they are drawn with.
    EXPECT_TRUE(QFontMetrics(editor()->font()).inFontUcs4(U'编'));
    EXPECT_TRUE(QFontMetrics(window->clockLabel->font()).inFontUcs4(U'时'));
}

TEST_F(StartupTest, MenusHoldEveryItemInOrder) {
    testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
    start();
    // Lists a menu's actions as text, with '-' for each separator, so order and separators are
    // compared together.
    auto captions = [](QMenu* menu) {
        QStringList out;
        for (QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(captions(window->fileMenu), (QStringList{"新建&X", "打开&D", "保存&B", "另存为&L",
                                                       "历史记录", "打印", "退出&T"}));
    // The history submenu holds an empty first item, the one a stored path fills as 历史1, then the
    // clear item.
    EXPECT_EQ(captions(window->submenu(QStringLiteral("历史记录"))), (QStringList{"", "清除记录"}));
    EXPECT_EQ(captions(window->trayMenu),
              (QStringList{"显示窗口", "悬浮窗", "-", "帮助", "-", "退出记事"}));
    EXPECT_EQ(captions(window->submenu(QStringLiteral("帮助"))),
              (QStringList{"软件帮助", "关闭记录", "更新记录", "软件更新", "退出更新", "关于"}));
    // Both items are in the help menu but hidden.
    EXPECT_FALSE(window->menuItem(QStringLiteral("关闭记录"))->isVisible());
    EXPECT_FALSE(window->menuItem(QStringLiteral("退出更新"))->isVisible());
    EXPECT_EQ(captions(window->settingsMenu), (QStringList{"记事选项..."}));
    // The tools and functions menus are checked only by item count, separators included.
    EXPECT_EQ(captions(window->toolsMenu).size(), 10);
    EXPECT_EQ(captions(window->functionsMenu).size(), 14);
    EXPECT_EQ(captions(window->editMenu),
              (QStringList{"全选",     "-",        "剪切",      "复制",     "粘贴",     "字体",
                           "字体转换", "字符表情", "-",         "菜单颜色", "界面颜色", "背景颜色",
                           "-",        "清空",     "查找",      "-",        "滚动条",   "边框",
                           "-",        "打开网址", "不懂就搜索"}));
    EXPECT_EQ(captions(window->submenu(QStringLiteral("字体转换"))),
              (QStringList{"小写转大写", "大写转小写", "简体转繁体", "繁体转简体", "简体转火星",
                           "火星转简体"}));
}

}  // namespace
