// The screenshot tool on a real X screen: the screen and window snapshots, the
// window under the real pointer, a drag made through the X server, and another
// program's window.
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/screen_capture.h"
#include "platform/window_finder.h"
#include "screenshot/capture_state.h"
#include "screenshot/region_picker_window.h"
#include "screenshot/snapshot_window.h"
#include "support/screenshot_fixture.h"
#include "support/x_session.h"
#include "widgets/transparent_label.h"
#include "widgets/window_state.h"

namespace {

using testing_support::runTool;
using testing_support::waitUntil;

// The fake services, but the pointer and the screen are the X server's.
class RealScreen : public fake::System {
public:
    // Only these two come from the X server through Qt; everything else the tool asks of the
    // system stays fake.
    QPoint cursorPosition() override { return QCursor::pos(); }
    QSize screenSize() override { return QGuiApplication::primaryScreen()->geometry().size(); }
};

// A window without frame, all of one colour.
class OneColourWindow : public QWidget {
public:
    // A frameless window that fills its background from the palette's Window colour, so every
    // pixel of it outside child widgets shows that one colour in a screen grab.
    explicit OneColourWindow(QRgb colour) {
        setWindowFlag(Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        setPalette(p);
    }
};

// A window of one colour with a button, clear of the main and tool windows.
class KnownWindow : public OneColourWindow {
public:
    // The button covers 100 x 40 of the window's 300 x 200, so 60000 - 4000 = 56000 of its pixels
    // stay in the window's colour.
    KnownWindow() : OneColourWindow(kColour) {
        setGeometry(900, 600, 300, 200);
        button = new QPushButton(QStringLiteral("known"), this);
        button->setGeometry(150, 120, 100, 40);
    }
    static constexpr QRgb kColour = 0xff1ec832;
    QPushButton* button = nullptr;
};

// The fixture waits for the window manager before the base setup, then swaps RealScreen in for the
// fake system and installs the Linux screen capture and window finder, so snapshots and window
// lookups go to the X server.
class ScreenshotOnScreen : public testing_support::ScreenshotTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::waitForWindowManager());
        ScreenshotTest::SetUp();
        if (HasFatalFailure()) return;
        platform::install({&fake.dialogs, &fake.files, &screen, &fake.shell, &fake.appearance});
        platform::installService<platform::ScreenCapture>(&platform::linuxScreenCapture());
        platform::installService<platform::WindowFinder>(&platform::linuxWindowFinder());
        window->move(0, 0);
        tool->move(0, 0);
        known.show();
        known.activateWindow();
        // Exposure alone is not enough: the setup then waits until a grab shows the known colour
        // five pixels into the window, so the first capture finds it painted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&known));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        // Painted on the screen where it was placed.
        ASSERT_TRUE(waitUntil([&] {
            return testing_support::grabScreen().pixel(known.geometry().topLeft() + QPoint(5, 5)) ==
                   KnownWindow::kColour;
        }));
    }

    // Moves the pointer with xdotool, then waits until Qt reports the new position, so a tick or
    // click that follows sees it there.
    static void pointerTo(QPoint p) {
        runTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        ASSERT_TRUE(waitUntil([&] { return QCursor::pos() == p; }));
    }
    static void button(const char* action) {
        runTool(QStringLiteral("xdotool"), {QString::fromLatin1(action), QStringLiteral("1")});
    }

    RealScreen screen;
    KnownWindow known;
};

TEST_F(ScreenshotOnScreen, FullScreenCaptureHoldsTheKnownWindowsPixels) {
    tool->onFullScreenCaptureMenuItem();
    const QImage picture = canvasImage();
    ASSERT_EQ(picture.size(), QSize(1280, 1024));
    const QRect place = known.geometry();
    const QRect buttonPlace(known.button->mapToGlobal(QPoint(0, 0)), known.button->size());
    // Counts the known window's pixels outside the button that hold its colour; all 56000 of them
    // must match.
    int coloured = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (!buttonPlace.contains(x, y))
                coloured += picture.pixel(x, y) == KnownWindow::kColour;
    EXPECT_EQ(coloured,
              place.width() * place.height() - buttonPlace.width() * buttonPlace.height());
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_TRUE(tool->horizontalBar->isEnabled());
    testing_support::keepScreenshot(QStringLiteral("screenshot_full_screen"));
}

TEST_F(ScreenshotOnScreen, ADragThroughTheXServerCapturesTheFrozenPixelsInsideTheFrame) {
    tool->onRegionCaptureMenuItem();
    auto* picker = widgets::findOpen<RegionPickerWindow>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    const QImage frozen = formats::decodePicture(screenshot::captureState().frozenScreenPicture);
    ASSERT_EQ(frozen.size(), QSize(1280, 1024));
    // The frozen screen is what the screen shows now.
    ASSERT_TRUE(waitUntil([&] {
        const QImage now = testing_support::grabScreen();
        return now.copy(0, 0, 600, 400) == frozen.copy(0, 0, 600, 400);
    }));

    // Each step waits on the picker's state, since the events reach the program on their own time:
    // the press must start the drag, the move must widen the frame to 300 - 100 = 200, and the
    // release must end the drag.
    pointerTo({100, 100});
    button("mousedown");
    ASSERT_TRUE(waitUntil([] { return screenshot::captureState().regionDragActive == 1; }));
    pointerTo({300, 200});
    ASSERT_TRUE(waitUntil([&] { return picker->outerFrame->width() == 200; }));
    button("mouseup");
    ASSERT_TRUE(waitUntil([] { return screenshot::captureState().regionDragActive == 0; }));
    EXPECT_EQ(picker->outerFrame->geometry(), QRect(100, 100, 200, 100));
    // The inner frame lies one pixel inside the outer one on every side: it starts at 100 + 1, and
    // is 200 - 2 wide and 100 - 2 high.
    const QRect inner(101, 101, 198, 98);
    EXPECT_EQ(QRect(picker->innerFrame->mapToGlobal(QPoint(0, 0)), picker->innerFrame->size()),
              inner);
    // The frame shows the very pixels it stands over, in its red border.
    EXPECT_TRUE(waitUntil([&] {
        const QImage now = testing_support::grabScreen();
        // The point 100, 150 lies on the outer frame's left edge, halfway down, where the red
        // border is drawn.
        return now.copy(inner) == frozen.copy(inner) && now.pixel(100, 150) == qRgb(255, 0, 0);
    }));
    testing_support::keepScreenshot(QStringLiteral("screenshot_region_frame"));

    // The main window is minimised before the click; the capture leaves the tool minimised and
    // brings the main window back to normal.
    widgets::setDisplayState(window, widgets::WindowState::Minimised);
    pointerTo({150, 150});
    button("click");
    ASSERT_TRUE(waitUntil([] { return !widgets::findOpen<RegionPickerWindow>(); }));
    EXPECT_EQ(canvasImage(), frozen.copy(inner));
    EXPECT_TRUE(tool->isMinimized());
    EXPECT_EQ(widgets::displayState(window), widgets::WindowState::Normal);
}

// Puts the tool, with its window manager frame, over a backdrop of one known colour, so any pixel
// of the frame rectangle that differs from the backdrop is the tool's.
class ToolOverBackdrop : public ScreenshotOnScreen {
protected:
    void SetUp() override {
        ScreenshotOnScreen::SetUp();
        if (HasFatalFailure()) return;
        window->move(720, 0);  // clear of the backdrop: the pickers restore it
        tool->move(40, 40);
        ASSERT_TRUE(waitUntil([&] { return tool->frameGeometry().topLeft() == QPoint(40, 40); }));
        // The extents are read as left, right, top, bottom; the top one must be a title bar, and
        // growing the client geometry by them must give back the 40, 40 the tool was moved to.
        const QList<int> extents = testing_support::frameExtents(QString::number(tool->winId()));
        ASSERT_EQ(extents.size(), 4);
        ASSERT_GT(extents[2], 0);  // a title bar
        frame = tool->geometry().adjusted(-extents[0], -extents[2], extents[1], extents[3]);
        ASSERT_EQ(frame.topLeft(), QPoint(40, 40));
        // Thirty pixels of backdrop on each side of the frame, so the pixel ten to the right of
        // the frame, checked in toolOnTop, lies on it.
        backdrop.setGeometry(frame.adjusted(-30, -30, 30, 30));
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    }

    // The tool back on the screen over the backdrop, its title bar drawn.
    bool toolOnTop() {
        tool->raise();
        tool->activateWindow();
        return waitUntil([&] {
            const QImage now = testing_support::grabScreen();
            // Both pixels must hold together: two below the frame's top at its centre, in the
            // title bar, is no longer the backdrop, while ten pixels right of the frame still is.
            return tool->windowHandle()->isExposed() &&
                   now.pixel(frame.center().x(), frame.top() + 2) != kBackdrop &&
                   now.pixel(frame.right() + 10, frame.center().y()) == kBackdrop;
        });
    }

    // Pixels of the tool's frame rectangle that are not the backdrop's colour.
    int toolPixels(const QImage& picture) const {
        int n = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                n += picture.pixel(x, y) != kBackdrop;
        return n;
    }

    static constexpr QRgb kBackdrop = 0xff3c64c8;
    OneColourWindow backdrop{kBackdrop};  // behind the tool and its frame
    QRect frame;                          // the tool with its window manager's frame
};

TEST_F(ToolOverBackdrop, NothingOfTheToolIsInAFullScreenCaptureOrTheFrozenScreen) {
    // Five rounds, each starting with the tool raised and drawn again; in each, the full-screen
    // capture and the frozen picture of a region capture must hold no pixel of the tool's frame
    // rectangle, so the tool was off the screen at each snapshot.
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(toolOnTop());
        tool->onFullScreenCaptureMenuItem();
        EXPECT_EQ(toolPixels(canvasImage()), 0) << "full screen";

        ASSERT_TRUE(toolOnTop());
        tool->onRegionCaptureMenuItem();
        const QImage frozen =
            formats::decodePicture(screenshot::captureState().frozenScreenPicture);
        EXPECT_EQ(toolPixels(frozen), 0) << "frozen screen";
        widgets::findOpen<RegionPickerWindow>()->closeWindow();
        ASSERT_TRUE(waitUntil([] { return !widgets::findOpen<RegionPickerWindow>(); }));
        widgets::bringUp(tool);
    }
}

// The window manager minimises an owned window with its owner; the tool, owned
// by the main window, goes alone, and names its owner again once back.
TEST_F(ToolOverBackdrop, AFullScreenCaptureHoldsTheMainWindowAndTheToolStaysOwned) {
    ASSERT_TRUE(toolOnTop());
    // The main window's title label must be on the screen and outside the tool's frame, so its
    // pixels in the capture show whether the main window stayed visible.
    const QRect title(window->titleLabel->mapToGlobal(QPoint(0, 0)), window->titleLabel->size());
    ASSERT_TRUE(QRect(0, 0, 1280, 1024).contains(title));
    ASSERT_FALSE(title.intersects(frame));
    const QImage before = testing_support::grabScreen().copy(title);
    tool->onFullScreenCaptureMenuItem();
    EXPECT_EQ(canvasImage().copy(title), before);
    EXPECT_FALSE(window->isMinimized());
    // xprop's answer must end with the main window's id written in hex after 0x, which names the
    // main window as the tool's owner.
    const QString owner =
        runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(tool->winId()),
                                          QStringLiteral("WM_TRANSIENT_FOR")});
    EXPECT_TRUE(
        owner.trimmed().endsWith(QStringLiteral("0x") + QString::number(window->winId(), 16)))
        << owner.toStdString();
}

class PickerOnScreen : public ScreenshotOnScreen {
protected:
    // The window capture item opens the snapshot picker; from here on the test drives its ticks by
    // hand.
    void SetUp() override {
        ScreenshotOnScreen::SetUp();
        if (HasFatalFailure()) return;
        tool->onWindowCaptureMenuItem();
        picker = widgets::findOpen<SnapshotWindow>();
        ASSERT_NE(picker, nullptr);
        picker->timer->stop();  // the test ticks it
    }

    // Ticks until the picker shows a copy of what lies under the pointer.
    void showCopyAt(QPoint p) {
        // A tick while the picker shows takes it off the screen first; only once it is no longer
        // exposed does the pointer move, and the next tick shows the copy under the new position.
        if (picker->isVisible()) {
            picker->onTimerTick();
            ASSERT_TRUE(waitUntil([&] { return !picker->windowHandle()->isExposed(); }));
        }
        pointerTo(p);
        picker->onTimerTick();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picker));
    }

    // Where the X server has the picker, frame-less.
    QRect pickerOnScreen() const {
        return testing_support::windowNow(QString::number(picker->winId())).geometry;
    }

    SnapshotWindow* picker = nullptr;
};

TEST_F(PickerOnScreen, FramesAndCapturesOurWindowThenOneOfItsControlsAlone) {
    showCopyAt(known.geometry().topLeft() + QPoint(20, 20));
    EXPECT_EQ(screenshot::captureState().hoveredWindow.widget, &known);
    // The picker stands two pixels outside the hovered window on every side, with its canvas at 2,
    // 2 and the size of the window, so the copy covers the window exactly.
    EXPECT_EQ(picker->geometry(), known.geometry().adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(
        waitUntil([&] { return pickerOnScreen() == known.geometry().adjusted(-2, -2, 2, 2); }));
    EXPECT_EQ(picker->snapshotCanvas->geometry(), QRect(QPoint(2, 2), known.size()));

    const QRect buttonPlace(known.button->mapToGlobal(QPoint(0, 0)), known.button->size());
    showCopyAt(buttonPlace.center());
    EXPECT_EQ(screenshot::captureState().hoveredWindow.widget, known.button);
    EXPECT_EQ(picker->geometry(), buttonPlace.adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(waitUntil([&] { return pickerOnScreen() == buttonPlace.adjusted(-2, -2, 2, 2); }));
    // The copy lies exactly over the control, in a pink border.
    EXPECT_TRUE(waitUntil([&] {
        const QImage now = testing_support::grabScreen();
        // The pixel just above and left of the button is the picker's border colour, and the
        // screen over the button matches the canvas copy.
        return now.pixel(buttonPlace.topLeft() - QPoint(1, 1)) == qRgb(255, 128, 192) &&
               now.copy(buttonPlace) == formats::decodePicture(picker->snapshotCanvas->picture());
    }));
    testing_support::keepScreenshot(QStringLiteral("screenshot_control_picker"));
    const QImage copy = formats::decodePicture(picker->snapshotCanvas->picture());

    // Clicking takes the copy: the picker closes, the tool is not left minimised, and its canvas
    // holds the button's 100 x 40 copy.
    button("click");
    ASSERT_TRUE(waitUntil([] { return !widgets::findOpen<SnapshotWindow>(); }));
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_EQ(canvasImage(), copy);
    EXPECT_EQ(tool->canvas->size(), buttonPlace.size());
}

TEST_F(PickerOnScreen, FramesTheDocumentEditorWholeWithItsSunkenBorder) {
    QPlainTextEdit* editor = window->documentEditor;
    ASSERT_TRUE(editor->isVisible());
    // The editor's rectangle includes its frame, so the copy's outer two pixels on each side are
    // the sunken border; the grab is taken before the picker can cover it.
    const QRect place(editor->mapToGlobal(QPoint(0, 0)), editor->size());
    ASSERT_EQ(place.size(), QSize(780, 584));
    const QImage before = testing_support::grabScreen().copy(place);

    showCopyAt(editor->viewport()->mapToGlobal(QPoint(40, 40)));
    EXPECT_EQ(screenshot::captureState().hoveredWindow.widget, editor);
    EXPECT_EQ(screenshot::captureState().hoveredWindowRect, place);
    EXPECT_TRUE(waitUntil([&] { return pickerOnScreen() == place.adjusted(-2, -2, 2, 2); }));
    const QImage copy = formats::decodePicture(picker->snapshotCanvas->picture());
    // The four strips below are the two-pixel edges of the 780 x 584 copy; the earlier grab is
    // converted to the copy's format so the comparison is by pixel values.
    ASSERT_EQ(copy.size(), place.size());
    // The border is in the copy, as the screen showed it.
    for (const QRect edge :
         {QRect(0, 0, 780, 2), QRect(0, 0, 2, 584), QRect(778, 0, 2, 584), QRect(0, 582, 780, 2)})
        EXPECT_EQ(copy.copy(edge), before.copy(edge).convertToFormat(copy.format()));
}

TEST_F(PickerOnScreen, FramesAnotherProgramsWindowWithoutItsWindowManagerFrame) {
    // xmessage is placed at 200, 650 and then found among the Xmessage windows once one is
    // viewable; its geometry there leaves out the window manager frame.
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-geometry"), QStringLiteral("+200+650"),
                 QStringLiteral("another program's window")});
    ASSERT_TRUE(other.waitForStarted());
    std::optional<testing_support::XWindow> message;
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& w : testing_support::programWindows(QStringLiteral("Xmessage")))
            if (w.viewable) message = w;
        return message.has_value();
    }));
    const QRect place = message->geometry;
    const QPoint inside = place.topLeft() + QPoint(5, 5);
    QImage before;
    // Waits until some pixels in the window's area count as drawn, so the grab taken here is its
    // content and not a blank area.
    ASSERT_TRUE(waitUntil([&] {
        before = testing_support::grabScreen().copy(place);
        return testing_support::drawnPixels(before, before.rect()) > 0;
    }));

    showCopyAt(inside);
    const platform::WindowHandle& hovered = screenshot::captureState().hoveredWindow;
    // A window of another program has no widget; the handle carries only the native id, compared
    // here with the hex id the lookup returned.
    EXPECT_EQ(hovered.widget, nullptr);
    EXPECT_EQ(hovered.nativeWindow, message->id.toUInt(nullptr, 16));
    EXPECT_EQ(screenshot::captureState().hoveredWindowRect, place);
    EXPECT_EQ(picker->geometry(), place.adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(waitUntil([&] { return pickerOnScreen() == place.adjusted(-2, -2, 2, 2); }));
    EXPECT_EQ(formats::decodePicture(picker->snapshotCanvas->picture()), before);
    testing_support::keepScreenshot(QStringLiteral("screenshot_foreign_picker"));

    button("click");
    ASSERT_TRUE(waitUntil([] { return !widgets::findOpen<SnapshotWindow>(); }));
    EXPECT_EQ(canvasImage(), before);
    other.kill();
    other.waitForFinished();
}

}  // namespace
