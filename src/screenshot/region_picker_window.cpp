/*
 * The screenshot window's command minimises it, freezes the screen into the shared capture state
 * and opens this picker. The picker spans the screen, paints the frozen picture and routes every
 * mouse event of itself and its three units through dispatchMouse: a press where no unit lies
 * starts a drag, moves size the red frame, and a press on the canvas seen through the frame
 * snapshots the inner frame into the screenshot window and closes. Closing restores the main
 * window.
 */
#include "screenshot/region_picker_window.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

#include "app/main_window.h"
#include "formats/picture.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "screenshot/capture_state.h"
#include "screenshot/screenshot_window.h"
#include "widgets/make_unit.h"
#include "widgets/picture_board.h"
#include "widgets/window_state.h"

RegionPickerWindow::RegionPickerWindow(QWidget* owner)
    : FormWindow(owner, Qt::FramelessWindowHint) {
    // Paint events fill every pixel themselves, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundColour(formats::colourOf(255, 255, 255));
    resize(48, 33);
    outerFrame = widgets::makeUnit<QFrame>(this, QStringLiteral("外框"), {0, 0, 34, 33});
    outerFrame->setAutoFillBackground(true);
    QPalette red = outerFrame->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    outerFrame->setPalette(red);
    // Hidden until a drag starts; the inner frame sits 1 pixel inside it, leaving a red 1-pixel
    // border.
    outerFrame->hide();
    innerFrame = widgets::makeUnit<QFrame>(outerFrame, QStringLiteral("外框1"), {1, 1, 32, 31});
    regionCanvas = widgets::makeUnit<widgets::PictureBoard>(innerFrame, "区域画板", {0, 0, 31, 31});
    for (QWidget* unit : {static_cast<QWidget*>(this), static_cast<QWidget*>(outerFrame),
                          static_cast<QWidget*>(innerFrame), static_cast<QWidget*>(regionCanvas)})
        watchMouse(unit);
    connect(this, &FormWindow::closed, this, &RegionPickerWindow::onDestroyed);
}

void RegionPickerWindow::watchMouse(QWidget* unit) {
    unit->setMouseTracking(true);
    unit->installEventFilter(this);
}

void RegionPickerWindow::onCreated() {
    const QByteArray& frozen = screenshot::captureState().frozenScreenPicture;
    background_ = formats::decodePicture(frozen);
    regionCanvas->setPicture(frozen);
    const QSize screen = platform::sys().screenSize();
    // Covering the screen from its origin makes window coordinates match screen coordinates.
    setGeometry(0, 0, screen.width(), screen.height());
    regionCanvas->setGeometry(0, 0, screen.width(), screen.height());
}

void RegionPickerWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, formats::toQColor(backgroundColour()));
    if (!background_.isNull()) painter.drawImage(area.topLeft(), background_, area);
}

void RegionPickerWindow::onMouseDown() {
    screenshot::CaptureState& state = screenshot::captureState();
    state.regionDragActive = 1;
    state.regionDragStart = platform::sys().cursorPosition();
    const QPoint start = state.regionDragStart;
    outerFrame->setGeometry(start.x(), start.y(), 0, 0);
    outerFrame->show();
    innerFrame->move(1, 1);
    // Cancels the two offsets so the full-screen canvas lines up with the frozen background: for a
    // start of (100, 50) the inner frame sits at (101, 51) and the canvas at (-101, -51) inside
    // it, putting the canvas's origin at the window's.
    regionCanvas->move(-start.x() - 1, -start.y() - 1);
}

void RegionPickerWindow::onMouseMove(int x, int y) {
    const screenshot::CaptureState& state = screenshot::captureState();
    if (state.regionDragActive != 1) return;
    const QPoint start = state.regionDragStart;
    outerFrame->show();
    // Dragged left of or above the start: the frames have no area.
    outerFrame->setGeometry(start.x(), start.y(), qMax(0, x - start.x()), qMax(0, y - start.y()));
    // Two pixels narrower for the 1-pixel border on each side: from (100, 50) to (160, 90) the
    // outer frame is 60 by 40, the inner 58 by 38.
    innerFrame->setGeometry(1, 1, qMax(0, x - start.x() - 2), qMax(0, y - start.y() - 2));
}

void RegionPickerWindow::onMouseUp() {
    screenshot::captureState().regionDragActive = 0;
}

void RegionPickerWindow::onRegionCanvasMouseMove() {
    if (screenshot::captureState().regionDragActive != 1) return;
    const QPoint cursor = platform::sys().cursorPosition();
    // Sizing to 2 pixels short of the pointer leaves the pointer just outside the frame.
    onMouseMove(cursor.x() - 2, cursor.y() - 2);
}

void RegionPickerWindow::onRegionCanvasMouseDown() {
    const QByteArray picture =
        platform::screenCapture().windowSnapshot(platform::handleOf(innerFrame));
    screenshot::setCapturedPicture(picture);
    screenshot::fitCaptureCanvas();
    closeWindow();
}

void RegionPickerWindow::onDestroyed() {
    widgets::setDisplayState(MainWindow::instance(), widgets::WindowState::Normal);
}

bool RegionPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // Every mouse event is consumed here, so the watched units never handle one
            // themselves.
            return dispatchMouse(event);
        default:
            return FormWindow::eventFilter(watched, event);
    }
}

bool RegionPickerWindow::dispatchMouse(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Mapping the global position gives the same window point whichever watched unit received the
    // event.
    const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
    QWidget* unit = childAt(at);
    // A second press in quick succession is a press like the first.
    const bool down = (event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonDblClick) &&
                      mouse->button() == Qt::LeftButton;
    const bool left = mouse->button() == Qt::LeftButton;
    if (!unit) {
        if (down) onMouseDown();
        // A release ends the drag only where no unit lies under the pointer.
        if (event->type() == QEvent::MouseButtonRelease && left) onMouseUp();
        if (event->type() == QEvent::MouseMove) onMouseMove(at.x(), at.y());
    } else if (unit == regionCanvas) {
        if (down) onRegionCanvasMouseDown();
        if (event->type() == QEvent::MouseMove) onRegionCanvasMouseMove();
    }
    return true;
}

void ScreenshotWindow::onRegionCaptureMenuItem() {
    if (!screenshot::captureAvailable()) return;
    widgets::setDisplayState(this, widgets::WindowState::Minimised);
    // The one before is released as the new one takes its place.
    screenshot::captureState().frozenScreenPicture = platform::screenCapture().screenSnapshot();
    widgets::openWindow<RegionPickerWindow>(nullptr, widgets::Modality::Modeless);
}
