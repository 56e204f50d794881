// The region picker on the fake screen: the frozen picture, the drag's frames
// and the capture of what the inner frame shows.
#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTest>

#include "screenshot/capture_state.h"
#include "screenshot/region_picker_window.h"
#include "support/qstring_printer.h"
#include "support/screenshot_fixture.h"
#include "widgets/window_state.h"

namespace {

class RegionPickerTest : public testing_support::ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        if (HasFatalFailure()) return;
        tool->onRegionCaptureMenuItem();
        picker = widgets::findOpen<RegionPickerWindow>();
        ASSERT_NE(picker, nullptr);
    }

    // The pointer goes there, then the mouse event arrives at the picker, as the
    // window system delivers it (the picker stands at 0, 0).
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        fake.system.cursor = p;
        QMouseEvent event(type, p, p, button, held, {});
        QApplication::sendEvent(picker, &event);
    }
    void press(QPoint p) {
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        held_ = Qt::LeftButton;
    }
    void move(QPoint p) { send(QEvent::MouseMove, p, Qt::NoButton, held_); }
    void release(QPoint p) {
        held_ = Qt::NoButton;
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, held_);
    }
    Qt::MouseButtons held_;
    void drag(QPoint from, QPoint to) {
        press(from);
        move(to);
        release(to);
    }
    QRect innerOnScreen() const {
        return QRect(picker->innerFrame->mapToGlobal(QPoint(0, 0)), picker->innerFrame->size());
    }
    int dragActive() const { return screenshot::captureState().regionDragActive; }

    RegionPickerWindow* picker = nullptr;
};

TEST_F(RegionPickerTest, StartFreezesTheScreenOverTheWholeScreen) {
    EXPECT_TRUE(tool->isMinimized());
    EXPECT_EQ(picker->parentWidget(), nullptr);
    EXPECT_EQ(picker->geometry(), QRect(0, 0, 1280, 1024));
    const QByteArray frozen = screenshot::captureState().frozenScreenPicture;
    EXPECT_EQ(frozen, formats::bmpBytes(fake.screenCapture.screen));
    EXPECT_EQ(picker->regionCanvas->picture(), frozen);
    EXPECT_FALSE(picker->outerFrame->isVisible());
    EXPECT_EQ(dragActive(), 0);
}

TEST_F(RegionPickerTest, ItsSurfaceIsWhiteWhereTheFrozenPictureDoesNotReach) {
    EXPECT_EQ(picker->backgroundColour(), formats::Colour(0xFFFFFF));
    picker->closeWindow();
    QTRY_VERIFY(!widgets::findOpen<RegionPickerWindow>());
    // A snapshot smaller than the screen leaves most of the surface to the background.
    fake.screenCapture.screen = fake::ScreenCapture::patternScreen({200, 100});
    tool->onRegionCaptureMenuItem();
    picker = widgets::findOpen<RegionPickerWindow>();
    ASSERT_NE(picker, nullptr);
    drag({700, 700}, {720, 720});  // the canvas now lies inside the small frame only
    const QImage surface = picker->grab().toImage();
    EXPECT_EQ(surface.pixel(10, 10), fake.screenCapture.screen.pixel(10, 10));
    EXPECT_EQ(surface.pixel(600, 400), qRgb(255, 255, 255));
    EXPECT_EQ(surface.pixel(1279, 1023), qRgb(255, 255, 255));
}

TEST_F(RegionPickerTest, DragFramesTheRegionAndAClickInsideCapturesIt) {
    drag({100, 100}, {300, 200});
    EXPECT_EQ(dragActive(), 0);
    EXPECT_TRUE(picker->outerFrame->isVisible());
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 200, 100));
    EXPECT_EQ(picker->innerFrame->geometry(), QRect(1, 1, 198, 98));
    EXPECT_EQ(innerOnScreen(), QRect(101, 101, 198, 98));
    // The frozen pixels line up with the screen pixels under them.
    EXPECT_EQ(picker->regionCanvas->pos(), QPoint(-101, -101));

    widgets::setDisplayState(window, widgets::WindowState::Minimised);
    press({150, 150});
    EXPECT_EQ(canvasImage(), fake.screenCapture.screen.copy(101, 101, 198, 98));
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 198, 98));
    QTRY_VERIFY(!widgets::findOpen<RegionPickerWindow>());
    EXPECT_TRUE(tool->isMinimized());
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
}

TEST_F(RegionPickerTest, FramesWithoutAreaCannotBeClickedInto) {
    struct Case {
        const char* name;
        QPoint start, to;
        QSize outer, inner;
    } const cases[] = {
        {"no move", {100, 300}, {100, 300}, {0, 0}, {0, 0}},
        {"two right and down", {200, 300}, {202, 302}, {2, 2}, {0, 0}},
        {"left and above", {300, 300}, {250, 200}, {0, 0}, {0, 0}},
        {"left only", {400, 300}, {350, 400}, {0, 100}, {0, 98}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.start, c.to);
        EXPECT_EQ(picker->outerFrame->geometry(), QRect(c.start, c.outer));
        EXPECT_EQ(picker->innerFrame->size(), c.inner);
        // Pressing where the frame is captures nothing.
        press(c.start);
        release(c.start);
        press(c.start + QPoint(1, 1));
        release(c.start + QPoint(1, 1));
    }
    EXPECT_TRUE(fake.screenCapture.windowSnapshots.isEmpty());
    EXPECT_TRUE(tool->canvas->picture().isEmpty());
    EXPECT_EQ(widgets::findOpen<RegionPickerWindow>(), picker);
}

TEST_F(RegionPickerTest, APressOnTheRedLineDoesNothing) {
    drag({100, 100}, {300, 200});
    press({100, 150});
    EXPECT_EQ(dragActive(), 0);
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 200, 100));
    EXPECT_TRUE(fake.screenCapture.windowSnapshots.isEmpty());
}

TEST_F(RegionPickerTest, MovingBackIntoTheFrameKeepsTheCornerTwoPixelsBeforeThePointer) {
    press({100, 100});
    move({300, 200});
    move({250, 150});  // over the frozen picture inside the frame
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 148, 48));
    // Released inside the frame: still dragging, the frame follows on.
    release({240, 140});
    EXPECT_EQ(dragActive(), 1);
    move({400, 300});
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 300, 200));
    release({400, 300});
    EXPECT_EQ(dragActive(), 0);
    // Framed: moves change nothing.
    move({500, 500});
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 300, 200));
    // A new press elsewhere starts a new frame there.
    press({600, 50});
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(600, 50, 0, 0));
    EXPECT_EQ(picker->regionCanvas->pos(), QPoint(-601, -51));
}

TEST_F(RegionPickerTest, EachStartTakesANewSnapshot) {
    drag({10, 10}, {50, 50});
    press({20, 20});
    QTRY_VERIFY(!widgets::findOpen<RegionPickerWindow>());
    fake.screenCapture.screen = fake::ScreenCapture::patternScreen({1280, 1024}).mirrored();
    tool->onRegionCaptureMenuItem();
    EXPECT_EQ(fake.screenCapture.screenSnapshots, 2);
    EXPECT_EQ(screenshot::captureState().frozenScreenPicture,
              formats::bmpBytes(fake.screenCapture.screen));
    picker = widgets::findOpen<RegionPickerWindow>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->regionCanvas->picture(), screenshot::captureState().frozenScreenPicture);
}

TEST_F(RegionPickerTest, ACaptureAfterTheToolClosedStoresNothing) {
    const QStringList writtenBefore = fake.files.writes;
    tool->close();
    QTRY_VERIFY(!widgets::findOpen<ScreenshotWindow>());
    drag({100, 100}, {200, 200});
    press({150, 150});
    QTRY_VERIFY(!widgets::findOpen<RegionPickerWindow>());
    // The region was captured, and the picture went nowhere: no tool came back
    // to hold it and no file was written.
    EXPECT_EQ(fake.screenCapture.windowSnapshots.size(), 1);
    EXPECT_EQ(widgets::findOpen<ScreenshotWindow>(), nullptr);
    EXPECT_EQ(fake.files.writes, writtenBefore);
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
}

}  // namespace
