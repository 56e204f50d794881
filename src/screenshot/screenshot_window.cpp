/*
 * The screenshot tool shows the latest capture on a picture board clipped by a viewport frame and
 * scrolled by two bars that move the board by the negative of their value. Full-screen capture
 * happens here; the window and region pickers hand their results back through setCapturedPicture
 * and fitCaptureCanvas, which find the open tool window and do nothing when none is open. Saving
 * writes the board's picture bytes, as BMP directly or as JPG through a temporary file and the
 * picture converter.
 */
#include "screenshot/screenshot_window.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>

#include "formats/picture.h"
#include "platform/picture_converter.h"
#include "platform/platform.h"
#include "platform/screen_capture.h"
#include "platform/temp_folder.h"
#include "screenshot/capture_state.h"
#include "widgets/make_unit.h"
#include "widgets/menu_rows.h"
#include "widgets/picture_board.h"
#include "widgets/window_state.h"

namespace {

QScrollBar* makeBar(Qt::Orientation orientation, QWidget* parent, const QString& name,
                    QRect place) {
    auto* bar = widgets::makeUnit<QScrollBar>(parent, name, place, orientation);
    // Starts disabled; fitBar sets the maximum once a picture arrives.
    bar->setRange(1, 100);
    bar->setEnabled(false);
    return bar;
}

// Enables the bar at position 1 when the picture is longer than the viewport,
// else disables it and leaves its position and maximum.
void fitBar(QScrollBar* bar, int pictureLength, int viewportLength) {
    if (pictureLength > viewportLength) {
        bar->setValue(1);
        // With the minimum at 1, the far end puts the picture's edge on the viewport's: a
        // 1920-pixel-wide picture in the 599-pixel viewport gives a maximum of 1321, moving the
        // board to -1321, so its right edge lands at 599.
        bar->setMaximum(pictureLength - viewportLength);
        bar->setEnabled(true);
    } else {
        bar->setEnabled(false);
    }
}

}  // namespace

ScreenshotWindow::ScreenshotWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("截图工具"));
    menuBar = new QMenuBar(this);
    buildMenus();
    // The menu bar must exist before setOuterSize places the client area below it.
    clientArea = setOuterSize(635, 521, menuBar);

    backPanel = widgets::makeUnit<QLabel>(clientArea, "背景", {6, 6, 618, 463});

    // The viewport clips the board, which scrolling moves inside it.
    viewport = widgets::makeUnit<QFrame>(clientArea, "内背景", {8, 7, 599, 442});

    canvas = widgets::makeUnit<widgets::PictureBoard>(viewport, "画板1", {1, 1, 597, 440});

    horizontalBar =
        makeBar(Qt::Horizontal, clientArea, QStringLiteral("横向滚动条"), {7, 449, 600, 18});
    verticalBar =
        makeBar(Qt::Vertical, clientArea, QStringLiteral("纵向滚动条"), {606, 7, 17, 443});
    connect(horizontalBar, &QScrollBar::valueChanged, this,
            &ScreenshotWindow::onHorizontalScrollBarChanged);
    connect(verticalBar, &QScrollBar::valueChanged, this,
            &ScreenshotWindow::onVerticalScrollBarChanged);

    saveDialog.settings.kind = platform::FileDialogKind::Save;
    saveDialog.settings.title = QStringLiteral("保存图形文件");
}

void ScreenshotWindow::buildMenus() {
    using W = ScreenshotWindow;
    widgets::fillMenuBar<W>(
        menuBar, this,
        {{QStringLiteral(" &J. 截  图         "),
          {{QStringLiteral("&W. 窗口及部件截图         "), &W::onWindowCaptureMenuItem},
           {QStringLiteral("&A. 全屏幕截图"), &W::onFullScreenCaptureMenuItem},
           {QStringLiteral("&Z. 指定区域截图"), &W::onRegionCaptureMenuItem},
           {QStringLiteral("-")},
           {QStringLiteral("&C. 清空图形区域"), &W::onClearPictureMenuItem}}},
         {QStringLiteral(" &S. 保  存       "),
          {{QStringLiteral("&B. 保存为BMP位图文件      "), &W::onSaveAsBmpMenuItem},
           {QStringLiteral("&G. 保存为JPG图形文件      "), &W::onSaveAsJpgMenuItem}}}});
}

void ScreenshotWindow::onFullScreenCaptureMenuItem() {
    if (!screenshot::captureAvailable()) return;
    // Minimised first so the tool itself is not in the snapshot, then shown again.
    widgets::setDisplayState(this, widgets::WindowState::Minimised);
    canvas->setPicture(platform::screenCapture().screenSnapshot());
    widgets::setDisplayState(this, widgets::WindowState::Normal);
    screenshot::fitCaptureCanvas();
}

void ScreenshotWindow::onHorizontalScrollBarChanged() {
    canvas->move(-horizontalBar->value(), canvas->y());
}

void ScreenshotWindow::onVerticalScrollBarChanged() {
    canvas->move(canvas->x(), -verticalBar->value());
}

void ScreenshotWindow::onClearPictureMenuItem() {
    canvas->setGeometry(0, 0, 0, 0);
    canvas->clear();
    // Disabled bars keep their positions and maxima until the next fit.
    horizontalBar->setEnabled(false);
    verticalBar->setEnabled(false);
}

void ScreenshotWindow::onSaveAsBmpMenuItem() {
    saveDialog.settings.filter = QStringLiteral("BMP位图文件|*.bmp");
    // Both save commands share one dialog, so each sets its filter and extension before showing
    // it.
    saveDialog.settings.defaultExtension = QStringLiteral("*.bmp");
    if (!saveDialog.show(this)) return;
    platform::files().writeFile(saveDialog.fileName(), canvas->picture());
}

void ScreenshotWindow::onSaveAsJpgMenuItem() {
    saveDialog.settings.filter = QStringLiteral("JPG图形文件|*.jpg");
    saveDialog.settings.defaultExtension = QStringLiteral("*.jpg");
    if (!saveDialog.show(this)) return;
    // The user's private folder: no one else can put a link in its place.
    const QString folder = platform::tempFolder().temporaryFolder();
    // No temporary folder means nothing is written or converted.
    if (folder.isEmpty()) return;
    const QString temporary = folder + QStringLiteral("ImageA.tmp");
    // Unwritten, the file may still hold an earlier picture.
    if (!platform::files().writeFile(temporary, canvas->picture())) return;
    platform::pictureConverter().convertBmpToJpg(temporary, saveDialog.fileName(), false, 80, true,
                                                 0);
}

namespace screenshot {

void fitCaptureCanvas() {
    ScreenshotWindow* window = widgets::findOpen<ScreenshotWindow>();
    if (!window) return;
    const QSize picture = formats::pictureSize(window->canvas->picture());
    fitBar(window->verticalBar, picture.height(), window->viewport->height());
    fitBar(window->horizontalBar, picture.width(), window->viewport->width());
    // Set after the bars, so the board starts at the origin even though each enabled bar reads 1.
    window->canvas->setGeometry(0, 0, picture.width(), picture.height());
}

void setCapturedPicture(const QByteArray& picture) {
    if (ScreenshotWindow* window = widgets::findOpen<ScreenshotWindow>())
        window->canvas->setPicture(picture);
}

bool captureAvailable() {
    if (platform::screenCapture().available()) return true;
    // Unavailable capture is reported to the user, and each capture command then stops.
    platform::dialogs().messageBox(
        QStringLiteral("无法截图：当前桌面不提供屏幕图像（需要 X11 显示）。"),
        platform::mb::kOk | platform::mb::kIconInformation, QStringLiteral("截图工具"));
    return false;
}

}  // namespace screenshot
