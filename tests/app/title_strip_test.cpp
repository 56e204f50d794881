/*
 * Drives the main window's title strip and the windows around it after a normal start. Covered are
 * the clock tick, the menu buttons, the tray icon's events, the floating window's life cycle, the
 * forum label, and dragging the window by its strip. The fixture seeds the feedback marker so no
 * feedback window opens, starts the application, and closes any popup on tear-down so none
 * outlives its test. Menu placement is compared with the corner that menuCorner derives from the
 * fake cursor and each button's offset. The floating window's lifetime is read through findOpen
 * and a count of top-level floating windows.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/floating_window.h"
#include "app/program_info.h"
#include "app/status_clock.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/title_strip_buttons.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"
#include "widgets/window_state.h"

using testing_support::AppTest;

namespace {

class TitleStripTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
        start();
    }

    // Counts every top-level floating window, shown or hidden, so a second one opened beside the
    // first would be seen.
    static QList<FloatingWindow*> floatingWindows() {
        QList<FloatingWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FloatingWindow*>(w)) out << f;
        return out;
    }

    // Runs pending deletions, so closed windows are really gone.
    static void settle() {
        QApplication::processEvents();
        // processEvents does not run DeferredDelete events on its own, so they are sent
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void closePopup() {
        // Only the active popup is closed; with none open this just settles.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        settle();
    }

    void TearDown() override {
        // Popups are closed before the fixture tears down the main window.
        closePopup();
        AppTest::TearDown();
    }
};

TEST_F(TitleStripTest, ClockTickWritesTheTimeAndSlowsToOneSecond) {
    fake.system.clock = QDateTime(QDate(2010, 1, 1), QTime(0, 7, 59));
    // At 0:07:59 the label shows 0:7, and the tick sets the period to one second.
    window->onClockTimerTick();
    EXPECT_EQ(window->clockLabel->caption(), QStringLiteral("现在时间是：2010年1月1日星期五0:7"));
    EXPECT_EQ(window->clockTimer->interval(), 1000);
    EXPECT_TRUE(window->clockTimer->isActive());

    // The timer itself runs the tick: made due at once, it writes the label and
    // sets the one-second period again.
    fake.system.clock = QDateTime(QDate(2009, 9, 14), QTime(9, 3));
    // Interval 0 makes the running timer due at once; the wait gives up after 3 seconds.
    window->clockTimer->setInterval(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window->clockLabel->caption() == app::clockText(fake.system.clock); }, 3000));
    EXPECT_EQ(window->clockLabel->caption(), QStringLiteral("现在时间是：2009年9月14日星期一9:3"));
    // The tick has set the period back from 0 to 1000.
    EXPECT_EQ(window->clockTimer->interval(), 1000);
}

TEST_F(TitleStripTest, MenuButtonsPopTheirMenuLeftOfAndBelowTheCursor) {
    // High enough on the offscreen screen that no menu is pushed back into view.
    fake.system.cursor = QPoint(300, 20);
    for (const auto& b : testing_support::kTitleStripButtons) {
        SCOPED_TRACE(b.name);
        // Each table row names a button and its menu as member pointers of the main window, plus
        // the horizontal offset of the menu's corner.
        widgets::PictureButton* button = window->*b.button;
        ASSERT_EQ(button->objectName(), QString::fromUtf8(b.name));
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu* menu = window->*b.menu;
        // A click pops the button's own menu, placed from the fake cursor rather than from the
        // button.
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        EXPECT_EQ(menu->pos(), testing_support::menuCorner(fake.system.cursor, b.offsetX));
        closePopup();
    }
}

TEST_F(TitleStripTest, TrayLeftClickTogglesTheMainWindow) {
    FloatingWindow* atStart = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(atStart);
    // Exits the floating window opened at start, so the first tray click has to open a new one.
    atStart->onExitFloatingMenuItem();
    settle();
    ASSERT_FALSE(widgets::findOpen<FloatingWindow>());

    // Code 1 with the window normal minimises it and opens a floating window when none is open.
    window->onTrayEvent(1);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    FloatingWindow* floating = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(floating);  // opened again, without owner
    EXPECT_TRUE(floating->isVisible());
    EXPECT_FALSE(floating->parentWidget());

    // Code 1 again restores the minimised window.
    window->onTrayEvent(1);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(floating->isVisible());  // nothing hides it on restoring

    window->onTrayEvent(1);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    // A second minimise reuses the open floating window instead of adding another.
    EXPECT_EQ(floatingWindows(), QList<FloatingWindow*>{floating});

    // Codes other than 1 and 3 do nothing.
    for (int code : {0, 2, 4, 0x202}) window->onTrayEvent(code);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

TEST_F(TitleStripTest, TrayRightClickPopsTheTrayMenu) {
    // Code 3 pops the tray menu.
    window->onTrayEvent(3);
    EXPECT_EQ(QApplication::activePopupWidget(), window->trayMenu);
}

TEST_F(TitleStripTest, FloatingWindowLifeCycle) {
    QPointer<FloatingWindow> first = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->size(), QSize(48, 48));

    // The main window's 隐藏 item hides the floating window without closing it.
    window->menuItem(QStringLiteral("隐藏"))->trigger();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(widgets::findOpen<FloatingWindow>(), first.data());  // hidden, still open

    window->menuItem(QStringLiteral("显示"))->trigger();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(floatingWindows(), QList<FloatingWindow*>{first.data()});

    // Its own 退出悬窗 action closes and deletes it; after settle the guarded pointer is null.
    first->menu->findChild<QAction*>(QStringLiteral("退出悬窗"))->trigger();
    settle();
    EXPECT_FALSE(first);
    EXPECT_FALSE(widgets::findOpen<FloatingWindow>());

    // "显示" after exiting opens a new one, owned by the main window.
    window->menuItem(QStringLiteral("显示"))->trigger();
    FloatingWindow* second = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isVisible());
    // Opened from the menu, it has the main window as parent, unlike the one opened at start or
    // from the tray.
    EXPECT_EQ(second->parentWidget(), window);

    // Minimising meets the open one: still one floating window.
    QTest::mouseClick(window->minimiseButton, Qt::LeftButton);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    EXPECT_EQ(floatingWindows(), QList<FloatingWindow*>{second});
    EXPECT_TRUE(second->isVisible());

    // Exited, then the minimise button opens a fresh one.
    widgets::setDisplayState(window, widgets::WindowState::Normal);
    second->onExitFloatingMenuItem();
    settle();
    QTest::mouseClick(window->minimiseButton, Qt::LeftButton);
    FloatingWindow* third = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(third->parentWidget(), window);
    EXPECT_EQ(floatingWindows(), QList<FloatingWindow*>{third});
}

TEST_F(TitleStripTest, ShowWindowLeavesAMinimisedWindowMinimised) {
    window->onMinimiseButtonClicked();
    ASSERT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    // 显示窗口 makes the window visible but does not restore it.
    window->menuItem(QStringLiteral("显示窗口"))->trigger();
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Minimised);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TitleStripTest, FloatingWindowOpensTheMainWindow) {
    window->onMinimiseButtonClicked();
    FloatingWindow* floating = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(floating);
    // 打开主界面 restores the main window and leaves the floating window open and shown.
    floating->menu->findChild<QAction*>(QStringLiteral("打开主界面"))->trigger();
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(widgets::findOpen<FloatingWindow>(), floating);  // left as it was
    EXPECT_TRUE(floating->isVisible());
}

TEST_F(TitleStripTest, FloatingWindowRightClickPopsItsMenu) {
    FloatingWindow* floating = widgets::findOpen<FloatingWindow>();
    ASSERT_TRUE(floating);
    QTest::mouseClick(floating->picture, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), floating->menu);
    // The floating menu pops exactly at the cursor, without the offset the title-strip menus have.
    EXPECT_EQ(floating->menu->pos(), fake.system.cursor);
}

TEST_F(TitleStripTest, ForumLabelOpensTheForum) {
    QTest::mousePress(window->forumLabel, Qt::LeftButton);
    QTest::mouseRelease(window->forumLabel, Qt::LeftButton);
    // A press followed by a release opens the forum address through the shell exactly once.
    EXPECT_EQ(fake.shell.opened, QStringList{forumAddress});
}

QImage rendering(QWidget* label) {
    // The label is rendered on white RGB32, so any darker pixel is the label's own ink.
    QImage image(label->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The columns of a label's rendering, on white, that hold ink.
QList<int> inkedColumns(QWidget* label) {
    const QImage image = rendering(label);
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 160) {
                columns << x;
                break;
            }
    return columns;
}

// The forum label shows its whole caption, the address to its last character,
// within its place: in the program's face, in a wider face (as where the Song
// face is missing and a fallback shows it), and in a far narrower place.
TEST_F(TitleStripTest, ForumLabelShowsItsWholeCaption) {
    widgets::TransparentLabel* label = window->forumLabel;
    const QString caption = QStringLiteral("交流论坛：") + forumAddress;
    ASSERT_EQ(label->caption(), caption);
    EXPECT_EQ(label->geometry(), QRect(320, 608, 248, 16));
    const QFont own = label->font();
    // A monospaced face set to 12 pixels.
    QFont wide(QStringLiteral("Liberation Mono"));
    wide.setPixelSize(12);
    struct Case {
        const char* what;
        QFont font;
        int width;
    } const cases[] = {{"own face", own, 248}, {"wider face", wide, 248}, {"narrow", own, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        label->setFont(c.font);
        label->resize(c.width, 16);
        const QList<int> ink = inkedColumns(label);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LT(ink.first(), 4);  // starts at the left, as before
        // The last character is drawn: without it the label looks different.
        const QImage whole = rendering(label);
        // Dropping the last character must change the image, which shows it was drawn inside the
        // label's width. Restoring it must bring back the same image, so the difference comes from
        // that character alone.
        label->setCaption(caption.chopped(1));
        EXPECT_NE(rendering(label), whole);
        label->setCaption(caption);
        EXPECT_EQ(rendering(label), whole);
    }
}

}  // namespace

namespace {

// A left drag in the title strip moves the window; one lower down does not.
TEST_F(TitleStripTest, LeftDragInTheTitleStripMovesTheWindow) {
    start();
    // The strip covers rows 0 to 23: a press at 23 still moves the window, while 24, where the
    // editors begin, does not.
    struct Case {
        int pressY;
        bool moves;
    } const cases[] = {{5, true}, {23, true}, {24, false}, {300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressY);
        // The window is put back in the same place for each case, so the expected move is measured
        // from a known position.
        window->move(50, 50);
        const QPoint before = window->pos();
        const QPoint press(300, c.pressY);
        // The press, a move by (40, 30) with the left button held, and the release are all sent
        // straight to the main window.
        QMouseEvent down(QEvent::MouseButtonPress, press, window->mapToGlobal(press),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &down);
        const QPoint to = press + QPoint(40, 30);
        QMouseEvent move(QEvent::MouseMove, to, window->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        QMouseEvent up(QEvent::MouseButtonRelease, to, window->mapToGlobal(to), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &up);
        EXPECT_EQ(window->pos(), c.moves ? before + QPoint(40, 30) : before);
    }
}

}  // namespace
