// The real program on a real X screen with a window manager, seen from outside.
#include <gtest/gtest.h>

#include <QProcess>

#include "formats/gbk.h"
#include "formats/ini.h"
#include "support/feedback_answer.h"
#include "support/program_run.h"
#include "support/x_session.h"

using testing_support::ProgramRun;
using testing_support::XWindow;
namespace ts = testing_support;

namespace {

const QString kClass = ProgramRun::kWindowClass;
const QSize kMainSize(780, 633);
const QSize kWelcomeSize(513, 388);
const QSize kFloatingSize(48, 48);
const QString kMainTitle = QStringLiteral("Tavelun");
const QString kFeedbackTitle = QStringLiteral("提意见，共享欢乐");

std::optional<XWindow> viewableOfSize(QSize size,
                                      const QList<XWindow>& windows = ts::programWindows(kClass)) {
    for (const XWindow& w : windows)
        if (w.viewable && w.geometry.size() == size) return w;
    return std::nullopt;
}

// Where the main window's title caption is drawn.
QRect titleCaption(const XWindow& main) {
    return {main.geometry.topLeft() + QPoint(26, 0), QSize(110, 24)};
}

// Polls for a window; the result stays empty when it never comes.
std::optional<XWindow> awaitWindow(const std::function<std::optional<XWindow>()>& find) {
    std::optional<XWindow> found;
    ts::waitUntil([&] { return bool(found = find()); });
    return found;
}

// Clicks the file button of the main window once its title strip is drawn, and
// returns the menu that pops up.
std::optional<XWindow> popFileMenu(const XWindow& main) {
    EXPECT_TRUE(
        ts::waitUntil([&] { return ts::drawnPixels(ts::grabScreen(), titleCaption(main)) >= 20; }));
    const QPoint click = main.geometry.topLeft() + QPoint(136 + 4, 8 + 4);
    ts::clickAt(click);
    const QPoint corner(click.x() - 35, click.y() + 10);
    return awaitWindow([&]() -> std::optional<XWindow> {
        for (const XWindow& w : ts::programWindows(kClass))
            if (w.viewable && w.geometry.topLeft() == corner) return w;
        return std::nullopt;
    });
}

void closeMenu(const XWindow& menu) {
    ts::pressKey(QStringLiteral("Escape"));
    EXPECT_TRUE(ts::waitUntil([&] {
        for (const XWindow& w : ts::programWindows(kClass))
            if (w.id == menu.id && w.viewable) return false;
        return true;
    }));
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("TAVELUN_BINARY").isEmpty());
        ASSERT_TRUE(ts::waitForWindowManager());
    }
};

TEST_F(ProgramTest, FirstStartThenSecondStart) {
    int fileMenuHeightWithoutHistory = 0;
    QByteArray writtenSettings;
    {
        ProgramRun run;  // no settings file
        ASSERT_TRUE(run.started());

        // The welcome window comes first, alone: no main window beside it in the
        // same look at the screen.
        bool mainBesideIt = false;
        const std::optional<XWindow> welcome = awaitWindow([&] {
            const QList<XWindow> windows = ts::programWindows(kClass);
            mainBesideIt = viewableOfSize(kMainSize, windows).has_value();
            return viewableOfSize(kWelcomeSize, windows);
        });
        ASSERT_TRUE(welcome) << run.errorOutput().toStdString();
        EXPECT_FALSE(mainBesideIt);

        // Then the borderless main window, once the welcome window has gone.
        const std::optional<XWindow> main =
            awaitWindow([] { return ts::findViewable(kClass, kMainTitle, kMainSize); });
        ASSERT_TRUE(main);
        EXPECT_TRUE(ts::waitUntil([] { return !viewableOfSize(kWelcomeSize); }));
        EXPECT_EQ(ts::frameExtents(main->id), (QList<int>{0, 0, 0, 0}));
        EXPECT_EQ(ts::wmState(main->id), QStringLiteral("Normal"));
        EXPECT_FALSE(ts::netWmState(main->id).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));

        // The feedback window asks, the floating window is up.
        const std::optional<XWindow> feedback =
            awaitWindow([] { return ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)); });
        ASSERT_TRUE(feedback);
        EXPECT_TRUE(awaitWindow([] { return viewableOfSize(kFloatingSize); }));

        // Captions are drawn: title, clock, forum link and the feedback text. The
        // screenshot shows whether the Chinese in them is real glyphs.
        const QPoint m = main->geometry.topLeft();
        const struct {
            const char* what;
            QRect region;
            int atLeast;
        } captions[] = {
            {"title", titleCaption(*main), 20},
            {"clock", {m + QPoint(0, 608), QSize(304, 16)}, 40},
            {"forum", {m + QPoint(320, 608), QSize(248, 16)}, 40},
            {"feedback", {feedback->geometry.topLeft() + QPoint(0, 80), QSize(320, 96)}, 200},
        };
        QImage screen;
        const bool drawn = ts::waitUntil([&] {
            screen = ts::grabScreen();
            for (const auto& c : captions)
                if (ts::drawnPixels(screen, c.region) < c.atLeast) return false;
            return true;
        });
        ts::keepScreenshot(QStringLiteral("first_start"));
        for (const auto& c : captions)
            EXPECT_TRUE(drawn && ts::drawnPixels(screen, c.region) >= c.atLeast) << c.what;

        // "关闭" answers it for good: the settings file records that.
        ts::clickAt(feedback->geometry.topLeft() + QPoint(176 + 44, 176 + 16));
        EXPECT_TRUE(ts::waitUntil(
            [] { return !ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)); }));
        EXPECT_TRUE(ts::waitUntil([&] {
            return formats::ini::readValue(
                       run.settingsFile(), QString::fromUtf8(ts::kFeedbackAnswer.section),
                       QString::fromUtf8(ts::kFeedbackAnswer.key)) == ts::feedbackAnswerValue();
        }));
        writtenSettings = run.settingsFile();

        const std::optional<XWindow> menu = popFileMenu(*main);
        ASSERT_TRUE(menu) << "file menu at the cursor offset";
        fileMenuHeightWithoutHistory = menu->geometry.height();
        ts::keepScreenshot(QStringLiteral("file_menu_first_start"));
        closeMenu(*menu);
    }

    // The second start reads the file the first one wrote, now with a path.
    ProgramRun run(writtenSettings +
                   formats::gbk::encode(QStringLiteral("[Tavelun]\r\n文件路径=/tmp/笔记.txt\r\n")));
    ASSERT_TRUE(run.started());
    const std::optional<XWindow> main =
        awaitWindow([] { return ts::findViewable(kClass, kMainTitle, kMainSize); });
    ASSERT_TRUE(main);
    // No feedback window this time: nothing modal blocks the title strip.
    const std::optional<XWindow> menu = popFileMenu(*main);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)));
    // The history submenu shows now: one item more than at the first start.
    EXPECT_GT(menu->geometry.height(), fileMenuHeightWithoutHistory);
    ts::keepScreenshot(QStringLiteral("file_menu_with_history"));
    closeMenu(*menu);
}

TEST_F(ProgramTest, WindowsWrittenSettingsStartMinimisedAndOnTop) {
    const QByteArray settings = formats::gbk::encode(
        ts::feedbackAnswerText() +
        QStringLiteral("[系统设置]\r\nXP风格=3\r\n启动时最小化=真\r\n总在最前=真\r\n"
                       "[Tavelun]\r\n文件路径=C:\\文档\\笔记.txt\r\n"));
    ProgramRun run(settings);
    ASSERT_TRUE(run.started());

    // The window manager holds the main window iconic and above the others.
    std::optional<XWindow> main;
    const bool settled = ts::waitUntil([&] {
        for (const XWindow& w : ts::programWindows(kClass)) {
            if (w.name != kMainTitle || w.geometry.size() != kMainSize) continue;
            const QStringList state = ts::netWmState(w.id);
            if (state.contains(QStringLiteral("_NET_WM_STATE_HIDDEN")) &&
                state.contains(QStringLiteral("_NET_WM_STATE_ABOVE")) &&
                ts::wmState(w.id) == QStringLiteral("Iconic")) {
                main = w;
                return true;
            }
        }
        return false;
    });
    ASSERT_TRUE(settled) << [&] {
        QString seen;
        for (const XWindow& w : ts::programWindows(kClass))
            seen += QStringLiteral("%1 %2x%3 viewable=%4 %5 %6\n")
                        .arg(w.name)
                        .arg(w.geometry.width())
                        .arg(w.geometry.height())
                        .arg(w.viewable)
                        .arg(ts::wmState(w.id), ts::netWmState(w.id).join(u' '));
        return (seen + run.errorOutput()).toStdString();
    }();
    EXPECT_FALSE(main->viewable);
    EXPECT_TRUE(run.running());
    EXPECT_TRUE(awaitWindow([] { return viewableOfSize(kFloatingSize); }));
    EXPECT_FALSE(ts::findViewable(kClass, kFeedbackTitle, QSize(320, 214)));
    ts::keepScreenshot(QStringLiteral("started_minimised"));
    // Starting only reads the settings file.
    EXPECT_EQ(run.settingsFile(), settings);
}

}  // namespace

namespace {

bool mainWindowIconic() {
    for (const XWindow& w : ts::programWindows(kClass))
        if (w.name == kMainTitle && w.geometry.size() == kMainSize)
            return ts::wmState(w.id) == QStringLiteral("Iconic");
    return false;
}

// With a tray host on the display, the program's icon docks there and a left
// click on it minimises and restores the main window.
// A tray host docked at the top right of the screen, for as long as it lives.
class TrayHost {
public:
    TrayHost() {
        process_.start(
            QStringLiteral("trayer"),
            {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
             QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
             QStringLiteral("--height"), QStringLiteral("24")});
    }
    ~TrayHost() {
        process_.kill();
        process_.waitForFinished();
    }
    // True once its panel is on the screen.
    bool up() {
        return process_.waitForStarted() && ts::waitUntil([] {
                   for (const XWindow& w : ts::programWindows(QStringLiteral("trayer")))
                       if (w.viewable && w.name == QStringLiteral("panel")) return true;
                   return false;
               });
    }

private:
    QProcess process_;
};

std::optional<XWindow> awaitTrayIcon() {
    return awaitWindow([] { return viewableOfSize(QSize(22, 22)); });
}

TEST_F(ProgramTest, TrayIconLeftClickTogglesTheMainWindow) {
    TrayHost tray;
    ASSERT_TRUE(tray.up());

    ProgramRun run(ts::feedbackAnswerFile());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(awaitWindow([] { return ts::findViewable(kClass, kMainTitle, kMainSize); }));
    const std::optional<XWindow> icon = awaitTrayIcon();
    ASSERT_TRUE(icon) << "tray icon docked";
    ts::keepScreenshot(QStringLiteral("tray_icon"));

    // Two clicks far enough apart on the icon that they are not a double click.
    const QPoint centre = icon->geometry.center();
    ts::clickAt(centre - QPoint(6, 6));
    EXPECT_TRUE(ts::waitUntil(mainWindowIconic));
    ts::clickAt(centre + QPoint(6, 6));
    EXPECT_TRUE(ts::waitUntil([] { return !mainWindowIconic(); }));
    EXPECT_TRUE(
        ts::waitUntil([] { return bool(ts::findViewable(kClass, kMainTitle, kMainSize)); }));
}

// A tray host that comes up after the program (a panel still starting at log-on)
// gets the icon all the same.
TEST_F(ProgramTest, TrayIconDocksInATrayHostStartedLater) {
    ProgramRun run(ts::feedbackAnswerFile());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(awaitWindow([] { return ts::findViewable(kClass, kMainTitle, kMainSize); }));
    TrayHost tray;
    ASSERT_TRUE(tray.up());
    EXPECT_TRUE(awaitTrayIcon()) << "tray icon docked";
    ts::keepScreenshot(QStringLiteral("tray_icon_late_host"));
}

}  // namespace
