// The opening rules with the real program under a window manager: windows the main
// window owns stay above it, and a window without an owner is shown where its
// definition places it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/program_run.h"
#include "support/x_session.h"

namespace ts = testing_support;

namespace {

const QString kClass = ts::ProgramRun::kWindowClass;

// Title-strip buttons, by their left edge.
constexpr int kEditButton = 160;
constexpr int kToolsButton = 208;
constexpr int kSettingsButton = 232;

QString xdotool(const QStringList& arguments) {
    return ts::runTool(QStringLiteral("xdotool"), arguments).trimmed();
}

quint32 idOf(const QString& hex) {
    return hex.mid(2).toUInt(nullptr, 16);
}

QString hex(quint32 window) {
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

// Window ids in a root or window property of type WINDOW.
QList<quint32> windowsOf(const QStringList& xpropArguments) {
    static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
    QList<quint32> ids;
    const QString text = ts::runTool(QStringLiteral("xprop"), xpropArguments);
    const qsizetype hash = text.indexOf(u'#');
    if (hash < 0) return ids;
    for (const QRegularExpressionMatch& m : id.globalMatch(text.mid(hash)))
        ids << idOf(m.captured());
    return ids;
}

// Bottom to top, as the window manager stacks its windows.
QList<quint32> stacking() {
    return windowsOf({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
}

quint32 transientFor(quint32 window) {
    const QList<quint32> ids =
        windowsOf({QStringLiteral("-id"), hex(window), QStringLiteral("WM_TRANSIENT_FOR")});
    return ids.isEmpty() ? 0 : ids.first();
}

quint32 activeWindow() {
    const QList<quint32> ids =
        windowsOf({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    return ids.isEmpty() ? 0 : ids.first();
}

bool isAbove(quint32 upper, quint32 lower) {
    const QList<quint32> order = stacking();
    return order.contains(lower) && order.indexOf(upper) > order.indexOf(lower);
}

// On the screen, without the window manager's frame.
QRect clientOf(quint32 window) {
    return ts::windowNow(hex(window)).geometry;
}

// With the frame.
QRect frameOf(quint32 window) {
    const QList<int> e = ts::frameExtents(hex(window));
    const QRect client = clientOf(window);
    return e.size() == 4 ? client.adjusted(-e[0], -e[2], e[1], e[3]) : client;
}

bool menuShown() {
    return ts::popupMenuShown(kClass);
}

class OpeningRulesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ts::waitForWindowManager());
        ASSERT_TRUE(run.started());
        findMain();
        ASSERT_NE(main, 0u);
    }

    void findMain() {
        QString id;
        ts::eventually(
            [&] { return !(id = ts::visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); });
        main = id.toUInt();
        origin = frameOf(main).topLeft();
    }

    // A title-strip menu by its button, then an item by keys.
    void choose(int button, const QStringList& keys) {
        ASSERT_TRUE(ts::eventually([&] {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                     QString::number(main)});
            ts::clickAt(origin + QPoint(button + 4, 12));
            return ts::eventually(menuShown, 2000);
        }));
        for (const QString& key : keys) ts::pressKey(key);
        ASSERT_TRUE(ts::eventually([] { return !menuShown(); }));
    }

    quint32 waitForWindow(const QString& title) {
        QString id;
        ts::eventually([&] { return !(id = ts::visibleWindow(title)).isEmpty(); });
        return id.toUInt();
    }

    // A click into the document editor where the other window does not cover it.
    void clickMainBeside(quint32 other) {
        const QRect covered = frameOf(other);
        for (const QPoint at :
             {QPoint(20, 40), QPoint(760, 40), QPoint(20, 590), QPoint(760, 590)}) {
            if (covered.contains(origin + at)) continue;
            ts::clickAt(origin + at);
            EXPECT_TRUE(ts::eventually([&] { return activeWindow() == main; }));
            return;
        }
        ADD_FAILURE() << "the window covers the main window's editor";
    }

    void close(quint32 window) {
        xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
        ts::pressKey(QStringLiteral("alt+F4"));
        EXPECT_TRUE(ts::eventually([&] { return !stacking().contains(window); }));
    }

    ts::ProgramRun run{formats::gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n"))};
    quint32 main = 0;
    QPoint origin;
};

QStringList downs(int n, const QStringList& then = {QStringLiteral("Return")}) {
    QStringList keys;
    for (int i = 0; i < n; ++i) keys << QStringLiteral("Down");
    return keys + then;
}

TEST_F(OpeningRulesOnScreen, OwnedWindowsStayAboveTheMainWindowWhenItIsClicked) {
    const struct {
        const char* title;
        int button;  // -1: the title strip's icon button
        QStringList keys;
    } cases[] = {
        {"设置", kSettingsButton, downs(1)},
        {"菜单颜色选择", kEditButton, downs(8, {QStringLiteral("Right")}) + downs(7)},
        {"皮肤设置", -1, {}},
        {"关于 Tavelun", kToolsButton, downs(10)},
        {"字符表情", kEditButton, downs(7)},
        {"多面阅读", kToolsButton, downs(1)},
        {"影音播放", kToolsButton, downs(3)},
        {"截图工具", kToolsButton, downs(6)},
        {"万年日历", kToolsButton, downs(7)},
        {"在线导航", kToolsButton, downs(8)},
        {"在线搜索", kToolsButton, downs(9)},
    };
    for (const auto& c : cases) {
        const QString title = QString::fromUtf8(c.title);
        SCOPED_TRACE(c.title);
        if (c.button < 0)
            ts::clickAt(origin + QPoint(14, 12));
        else
            choose(c.button, c.keys);
        const quint32 owned = waitForWindow(title);
        ASSERT_NE(owned, 0u);
        EXPECT_EQ(transientFor(owned), main);
        clickMainBeside(owned);
        EXPECT_TRUE(isAbove(owned, main));
        close(owned);
    }
}

// "确 定" brings the main window up; the options window stays above it, also once
// the main window is always on top (its native window is then made anew).
TEST_F(OpeningRulesOnScreen, OptionsWindowStaysAboveTheMainWindowItChanges) {
    choose(kSettingsButton, downs(1));
    const quint32 options = waitForWindow(QStringLiteral("设置"));
    ASSERT_NE(options, 0u);
    const QPoint client = clientOf(options).topLeft();
    const QPoint okButton = client + QPoint(152 + 29, 152 + 10);
    const QPoint alwaysOnTopBox = client + QPoint(1 + 119 + 8, 16 + 40 + 8);

    ts::clickAt(okButton);
    ASSERT_TRUE(ts::eventually([&] { return activeWindow() == main; }));
    EXPECT_TRUE(isAbove(options, main));
    findMain();  // centred now

    // The next clicks reach the options window.
    ts::clickAt(alwaysOnTopBox);
    ts::clickAt(okButton);
    ASSERT_TRUE(ts::eventually([&] {
        return run.settingsFile().contains(formats::gbk::encode(QStringLiteral("总在最前=真")));
    }));
    findMain();
    ASSERT_TRUE(ts::eventually(
        [&] { return ts::netWmState(hex(main)).contains(QStringLiteral("_NET_WM_STATE_ABOVE")); }));
    EXPECT_TRUE(ts::eventually([&] { return transientFor(options) == main; }));
    clickMainBeside(options);
    EXPECT_TRUE(isAbove(options, main));
}

// Placed at (50, 50) by its definition: the outer corner, frame included, as the
// framed windows' sizes are outer sizes.
TEST_F(OpeningRulesOnScreen, Mp3PlayerOpensAtItsOwnPlace) {
    choose(kToolsButton, downs(2));
    const quint32 player = waitForWindow(QStringLiteral("MP3播放器"));
    ASSERT_NE(player, 0u);
    EXPECT_EQ(transientFor(player), 0u);
    EXPECT_TRUE(ts::eventually([&] { return frameOf(player).topLeft() == QPoint(50, 50); }))
        << frameOf(player).x() << "," << frameOf(player).y();
    ts::keepScreenshot(QStringLiteral("mp3_player_placed"));
}

}  // namespace
