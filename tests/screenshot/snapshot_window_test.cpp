// The window-and-control picker on the fake screen: the show / hide cycle, the
// copy laid over the window under the pointer and its capture.
#include "screenshot/snapshot_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "screenshot/capture_state.h"
#include "support/screenshot_fixture.h"
#include "widgets/tab_page.h"
#include "widgets/window_state.h"

namespace {

// The only foreign window the fake finder reports, and its screen rectangle. The pointer set in
// SetUp at (150, 100) lies inside it, so the first tick finds this window.
constexpr quint32 kForeign = 0x4200007;
const QRect kForeignRect(100, 50, 300, 200);

// Before each test it opens the picker through the tool's window-capture menu item and stops the
// picker's timer, so every tick in these tests comes from an explicit onTimerTick call.
class SnapshotPickerTest : public testing_support::ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        // A fatal failure in the base SetUp leaves the fixture half built, so going on would touch
        // an unopened tool.
        if (HasFatalFailure()) return;
        fake.windowFinder.foreign = {{kForeign, kForeignRect}};
        fake.system.cursor = {150, 100};
        tool->onWindowCaptureMenuItem();
        // The menu item opens the picker as its own top-level window, so it is looked up among the
        // open windows rather than through the tool.
        picker = widgets::findOpen<SnapshotWindow>();
        ASSERT_NE(picker, nullptr);
        // The tests tick it; left running, it would tick between their steps too
        // once a test took a second.
        timerRanAtOpening = picker->timer->isActive();
        picker->timer->stop();
    }

    // The stays-on-top flag is set by the first showing tick, not at opening.
    bool onTop() const { return picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    // Ticks until the picker shows a copy of what lies under that screen point.
    void showCopyAt(QPoint p) {
        // Ticks alternate between showing and hiding. A visible picker is hidden first, so the
        // tick after the pointer moves is a showing tick, which reads the pointer.
        if (picker->isVisible()) picker->onTimerTick();
        fake.system.cursor = p;
        picker->onTimerTick();
    }

    // The picker frames the control whole and copies it whole.
    void expectFramed(QWidget* control) {
        // The picker sits two pixels outside the control on each side. A control at (10, 20) sized
        // 50x30 gives a picker at (8, 18) sized 54x34, while the copy keeps the control's 50x30.
        EXPECT_EQ(screenshot::captureState().hoveredWindow.widget, control);
        const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
        EXPECT_EQ(picker->geometry(), place.adjusted(-2, -2, 2, 2));
        EXPECT_EQ(formats::pictureSize(picker->snapshotCanvas->picture()), control->size());
    }

    SnapshotWindow* picker = nullptr;
    bool timerRanAtOpening = false;
};

// At opening the tool is minimised and the picker is a hidden, parentless window with a 1000 ms
// timer. It is not yet on top.
TEST_F(SnapshotPickerTest, OpensHiddenAndNotOnTopWithItsOneSecondTimer) {
    EXPECT_TRUE(tool->isMinimized());
    EXPECT_EQ(picker->parentWidget(), nullptr);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(onTop());
    EXPECT_EQ(picker->timer->interval(), 1000);
    EXPECT_TRUE(timerRanAtOpening);
    EXPECT_EQ(picker->palette().color(QPalette::Window), QColor(255, 128, 192));
}

TEST_F(SnapshotPickerTest, TicksShowTheCopyInAPinkBorderAndHideItInTurn) {
    picker->onTimerTick();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(fake.windowFinder.asked, QList<QPoint>({{150, 100}}));
    EXPECT_EQ(screenshot::captureState().hoveredWindow.nativeWindow, kForeign);
    EXPECT_EQ(screenshot::captureState().hoveredWindowRect, kForeignRect);
    // kForeignRect (100, 50, 300, 200) widened by two on each side gives (98, 48, 304, 204). The
    // canvas is inset by the same two pixels.
    EXPECT_EQ(picker->geometry(), QRect(98, 48, 304, 204));
    EXPECT_EQ(picker->snapshotCanvas->geometry(), QRect(2, 2, 300, 200));
    EXPECT_EQ(formats::decodePicture(picker->snapshotCanvas->picture()),
              fake.screenCapture.screen.copy(kForeignRect));

    // The pointer moves on while the copy is shown: the copy stays.
    fake.system.cursor = {900, 900};
    // A hiding tick leaves the geometry as it was and does not ask the finder again, since asked
    // still holds one point. The on-top flag also stays set.
    picker->onTimerTick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->geometry(), QRect(98, 48, 304, 204));
    EXPECT_EQ(fake.windowFinder.asked.size(), 1);
    EXPECT_TRUE(onTop());

    // The next showing tick follows the pointer.
    const QRect other(850, 850, 120, 90);
    // The new window is listed before kForeign. The pointer at (900, 900) lies inside (850, 850,
    // 120, 90) and outside kForeignRect.
    fake.windowFinder.foreign.prepend({kForeign + 1, other});
    picker->onTimerTick();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->geometry(), other.adjusted(-2, -2, 2, 2));
}

// The geometry is not clamped to the screen. (-30, -20, 200, 100) gives (-32, -22, 204, 104).
TEST_F(SnapshotPickerTest, AWindowPastTheScreensEdgeGivesAPickerPastItToo) {
    fake.windowFinder.foreign = {{kForeign, QRect(-30, -20, 200, 100)}};
    fake.system.cursor = {10, 10};
    picker->onTimerTick();
    EXPECT_EQ(picker->geometry(), QRect(-32, -22, 204, 104));
}

TEST_F(SnapshotPickerTest, AClickTakesTheCopyOnShowRestoresTheToolAndCloses) {
    picker->onTimerTick();
    const QImage shown = fake.screenCapture.screen.copy(kForeignRect);
    // The screen changes after the copy was shown. Matching the old image proves that the click
    // takes the copy on show, not a fresh grab.
    fake.screenCapture.screen = fake.screenCapture.screen.mirrored();  // the screen changed since
    // The main window is minimised first so the test can see the click bring it back to Normal.
    widgets::setDisplayState(window, widgets::WindowState::Minimised);
    QTest::mouseClick(picker->snapshotCanvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_EQ(canvasImage(), shown);
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
    // The picker closes after the click has been handled, so the check waits for it to go.
    QTRY_VERIFY(!widgets::findOpen<SnapshotWindow>());
}

TEST_F(SnapshotPickerTest, OurOwnControlIsFramedAlone) {
    // Clear of the program's other windows.
    window->move(3000, 0);
    tool->move(3000, 0);
    QWidget known;
    known.setGeometry(300, 200, 300, 200);
    auto* button = new QPushButton(QStringLiteral("known"), &known);
    button->setGeometry(40, 30, 120, 40);
    known.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&known));
    fake.windowFinder.foreign.clear();
    fake.system.cursor = button->mapToGlobal(QPoint(10, 10));
    picker->onTimerTick();
    EXPECT_EQ(screenshot::captureState().hoveredWindow.widget, button);
    const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
    EXPECT_EQ(picker->geometry(), place.adjusted(-2, -2, 2, 2));
    // Our own control is copied from the widget itself, not from the fake screen. The grab is
    // converted to RGB32 so it compares equal to the decoded picture.
    EXPECT_EQ(formats::decodePicture(picker->snapshotCanvas->picture()),
              button->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(SnapshotPickerTest, TheDocumentEditorIsFramedWithItsBorderNotJustItsTextArea) {
    // Hiding the minimised tool keeps the offscreen platform from reporting it under the pointer.
    tool->hide();  // minimised, but the offscreen screen would still find it
    fake.windowFinder.foreign.clear();
    QPlainTextEdit* editor = window->documentEditor;
    // The pointer is on the viewport, yet the frame must hold the whole editor.
    showCopyAt(editor->viewport()->mapToGlobal(editor->viewport()->rect().center()));
    expectFramed(editor);
    // This is the editor's own size plus two pixels on each side.
    EXPECT_EQ(picker->size(), QSize(784, 588));
}

TEST_F(SnapshotPickerTest, AControlIsFramedWholeWhicheverOfItsPartsIsUnderThePointer) {
    // Clear of the program's other windows.
    window->move(3000, 0);
    tool->move(3000, 0);
    fake.windowFinder.foreign.clear();
    QWidget known;
    known.setGeometry(100, 100, 600, 420);
    auto* editor = new QPlainTextEdit(&known);
    editor->setGeometry(10, 10, 200, 150);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* line = new QLineEdit(QStringLiteral("text"), &known);
    line->setGeometry(10, 170, 200, 24);
    line->setClearButtonEnabled(true);
    auto* spin = new QSpinBox(&known);
    spin->setGeometry(10, 210, 100, 24);
    auto* tabs = new QTabWidget(&known);
    tabs->setGeometry(250, 10, 300, 200);
    auto* page = new widgets::TabPage(tabs, QStringLiteral("页"));
    auto* onPage = new QPushButton(QStringLiteral("b"), page->canvas());
    onPage->setGeometry(20, 40, 80, 30);
    auto* bar = new QScrollBar(Qt::Horizontal, &known);
    bar->setGeometry(250, 250, 200, 18);
    auto* area = new QScrollArea(&known);
    area->setGeometry(250, 280, 200, 100);
    auto* content = new QWidget;
    content->resize(150, 60);
    auto* inArea = new QLineEdit(content);
    inArea->setGeometry(5, 5, 100, 24);
    area->setWidget(content);
    known.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&known));
    // With the clear button enabled and text present, the line edit's clear button is a visible
    // QToolButton child. A case below points at it.
    auto* clearButton = line->findChild<QToolButton*>();
    ASSERT_NE(clearButton, nullptr);
    ASSERT_TRUE(clearButton->isVisible());

    // Each case names the part right under the pointer and the control expected to be framed. An
    // empty area of a tab page frames the whole tab widget. A button on the page, or a line edit
    // inside a scroll area, is framed alone.
    const struct {
        const char* what;
        QWidget* under;  // the widget right under the pointer
        QPoint at;       // in it; null: its centre
        QWidget* control;
    } cases[] = {
        {"an edit box's text area", editor->viewport(), {20, 20}, editor},
        {"an edit box's scroll bar", editor->verticalScrollBar(), {}, editor},
        {"a line edit's clear button", clearButton, {3, 3}, line},
        {"a spin box's edit line", spin->findChild<QLineEdit*>(), {5, 5}, spin},
        {"a tab container's captions", tabs->tabBar(), {5, 5}, tabs},
        {"an empty part of a tab page", page->canvas(), {200, 150}, tabs},
        {"a button on a tab page", onPage, {5, 5}, onPage},
        {"a scroll bar of its own", bar, {}, bar},
        {"a line edit inside a scroll area", inArea, {5, 5}, inArea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.under, nullptr);
        // A null point stands for the centre of the part.
        const QPoint p = c.under->mapToGlobal(c.at.isNull() ? c.under->rect().center() : c.at);
        // The shown copy would lie over the known window and be what widgetAt finds, so it is
        // hidden first.
        if (picker->isVisible()) picker->onTimerTick();  // the copy on show covers it
        // This guards each case: if another widget were under the point, the case would test
        // something else.
        ASSERT_EQ(QApplication::widgetAt(p), c.under);
        showCopyAt(p);
        expectFramed(c.control);
    }
}

}  // namespace
