/*
 * Picks a window by pointing: a one-second timer alternates between finding the window under the
 * pointer, covering it with this pink-bordered copy, and hiding again. A click on the copy hands
 * it to the screenshot tool and closes the picker. The closed signal then restores the main window
 * and fits the tool's canvas. The picker cannot show before its first tick has filled it.
 */
#include "screenshot/snapshot_window.h"

#include <QTimer>

#include "app/main_window.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "platform/window_finder.h"
#include "screenshot/capture_state.h"
#include "screenshot/screenshot_window.h"
#include "widgets/make_unit.h"
#include "widgets/picture_board.h"
#include "widgets/window_state.h"

namespace {
constexpr int kTickMs = 1000;
constexpr int kBorder = 2;
}  // namespace

// Laid exactly over another window at each showing: no window manager may move it.
SnapshotWindow::SnapshotWindow(QWidget* owner)
    : FormWindow(owner, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) {
    QPalette pink = palette();
    pink.setColor(QPalette::Window, QColor(255, 128, 192));
    setPalette(pink);
    setAutoFillBackground(true);
    resize(65, 38);
    snapshotCanvas = widgets::makeUnit<widgets::PictureBoard>(this, "快照画板", {1, 1, 37, 36});
    connect(snapshotCanvas, &widgets::PictureBoard::leftButtonDown, this,
            &SnapshotWindow::onSnapshotCanvasMouseDown);
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("时钟1"));
    timer->setInterval(kTickMs);
    connect(timer, &QTimer::timeout, this, &SnapshotWindow::onTimerTick);
    timer->start();
    connect(this, &FormWindow::closed, this, &SnapshotWindow::onDestroyed);
}

void SnapshotWindow::setAlwaysOnTop(bool on) {
    // In Qt, changing a window flag hides a shown window. The call is therefore skipped when
    // nothing changes, and a picker that was shown is shown again afterwards.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (shown) show();
}

void SnapshotWindow::setVisible(bool visible) {
    if (visible && !ticked_) return;
    FormWindow::setVisible(visible);
}

void SnapshotWindow::onCreated() {
    setAlwaysOnTop(false);
}

void SnapshotWindow::onTimerTick() {
    setAlwaysOnTop(true);
    // Every other tick only hides, so on the next tick the picker is out of the way when the
    // finder and the snapshot look under the pointer.
    if (isVisible()) {
        hide();
        return;
    }
    screenshot::CaptureState& state = screenshot::captureState();
    const QPoint cursor = platform::sys().cursorPosition();
    state.hoveredWindow = platform::windowFinder().windowAt(cursor);
    state.hoveredWindowRect = platform::windowFinder().windowRect(state.hoveredWindow);
    // The picker is kBorder larger on each side, so the pink background shows as a frame. A target
    // at (100, 50), 400 x 300 puts the picker at (98, 48), 404 x 304 and the canvas at (2, 2), 400
    // x 300.
    const QRect r = state.hoveredWindowRect;
    setGeometry(r.left() - kBorder, r.top() - kBorder, r.width() + 2 * kBorder,
                r.height() + 2 * kBorder);
    snapshotCanvas->setGeometry(kBorder, kBorder, r.width(), r.height());
    snapshotCanvas->setPicture(platform::screenCapture().windowSnapshot(state.hoveredWindow));
    // Set before show() so that the setVisible override lets the showing through.
    ticked_ = true;
    show();
}

void SnapshotWindow::onSnapshotCanvasMouseDown() {
    hide();
    if (auto* tool = widgets::findOpen<ScreenshotWindow>())
        widgets::setDisplayState(tool, widgets::WindowState::Normal);
    // The picture is handed over before closeWindow(), because its closed signal runs
    // fitCaptureCanvas() on it. The timer stops first so no later tick shows the picker again.
    screenshot::setCapturedPicture(snapshotCanvas->picture());
    timer->stop();
    closeWindow();
}

void SnapshotWindow::onDestroyed() {
    widgets::setDisplayState(MainWindow::instance(), widgets::WindowState::Normal);
    screenshot::fitCaptureCanvas();
}

void ScreenshotWindow::onWindowCaptureMenuItem() {
    // The tool is minimised so it does not lie over the window being picked; the picker is opened
    // without an owner.
    if (!screenshot::captureAvailable()) return;
    widgets::setDisplayState(this, widgets::WindowState::Minimised);
    widgets::openWindow<SnapshotWindow>(nullptr, widgets::Modality::Modeless);
}
