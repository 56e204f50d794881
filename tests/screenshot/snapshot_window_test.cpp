// The window-and-control picker on the fake screen: the show / hide cycle, the
// copy laid over the window under the pointer and its capture.
#include "screenshot/snapshot_window.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/window_state.h"
#include "screenshot/capture_state.h"
#include "support/screenshot_fixture.h"

namespace {

constexpr quint32 kForeign = 0x4200007;
const QRect kForeignRect(100, 50, 300, 200);

class SnapshotPickerTest : public testing_support::ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        fake.windowFinder.foreign = {{kForeign, kForeignRect}};
        fake.system.cursor = {150, 100};
        tool->onWindowCaptureMenuItem();
        picker = platform::findOpen<SnapshotWindow>();
        ASSERT_NE(picker, nullptr);
    }

    bool onTop() const { return picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    SnapshotWindow* picker = nullptr;
};

TEST_F(SnapshotPickerTest, OpensHiddenAndNotOnTopWithItsOneSecondTimer) {
    EXPECT_TRUE(tool->isMinimized());
    EXPECT_EQ(picker->parentWidget(), nullptr);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_FALSE(onTop());
    EXPECT_EQ(picker->timer->interval(), 1000);
    EXPECT_TRUE(picker->timer->isActive());
    EXPECT_EQ(picker->palette().color(QPalette::Window), QColor(255, 128, 192));
}

TEST_F(SnapshotPickerTest, TicksShowTheCopyInAPinkBorderAndHideItInTurn) {
    picker->onTimerTick();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(fake.windowFinder.asked, QList<QPoint>({{150, 100}}));
    EXPECT_EQ(screenshot::captureState().hoveredWindow.nativeWindow, kForeign);
    EXPECT_EQ(screenshot::captureState().hoveredWindowRect, kForeignRect);
    EXPECT_EQ(picker->geometry(), QRect(98, 48, 304, 204));
    EXPECT_EQ(picker->snapshotCanvas->geometry(), QRect(2, 2, 300, 200));
    EXPECT_EQ(platform::decodePicture(picker->snapshotCanvas->picture()),
              fake.screenCapture.screen.copy(kForeignRect));

    // The pointer moves on while the copy is shown: the copy stays.
    fake.system.cursor = {900, 900};
    picker->onTimerTick();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->geometry(), QRect(98, 48, 304, 204));
    EXPECT_EQ(fake.windowFinder.asked.size(), 1);
    EXPECT_TRUE(onTop());

    // The next showing tick follows the pointer.
    const QRect other(850, 850, 120, 90);
    fake.windowFinder.foreign.prepend({kForeign + 1, other});
    picker->onTimerTick();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->geometry(), other.adjusted(-2, -2, 2, 2));
}

TEST_F(SnapshotPickerTest, AWindowPastTheScreensEdgeGivesAPickerPastItToo) {
    fake.windowFinder.foreign = {{kForeign, QRect(-30, -20, 200, 100)}};
    fake.system.cursor = {10, 10};
    picker->onTimerTick();
    EXPECT_EQ(picker->geometry(), QRect(-32, -22, 204, 104));
}

TEST_F(SnapshotPickerTest, AClickTakesTheCopyOnShowRestoresTheToolAndCloses) {
    picker->onTimerTick();
    const QImage shown = fake.screenCapture.screen.copy(kForeignRect);
    fake.screenCapture.screen = fake.screenCapture.screen.mirrored();  // the screen changed since
    platform::setDisplayState(window, platform::WindowState::Minimised);
    QTest::mouseClick(picker->snapshotCanvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_EQ(canvasImage(), shown);
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(platform::displayState(window), platform::WindowState::Normal);
    QTRY_VERIFY(!platform::findOpen<SnapshotWindow>());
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
    EXPECT_EQ(platform::decodePicture(picker->snapshotCanvas->picture()),
              button->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
