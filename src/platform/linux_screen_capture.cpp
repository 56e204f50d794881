/*
 * Takes screen pictures as BMP bytes, only under X11: either the whole primary screen or one
 * window's rectangle. The program's own widgets are drawn through widgetSnapshot instead. Under
 * another platform plugin, or with no screen, screen and foreign-window snapshots are empty.
 */
#include <QtGui/qguiapplication_platform.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "formats/picture.h"
#include "platform/screen_capture.h"
#include "platform/widget_picture.h"

namespace platform {
namespace {

class LinuxScreenCapture : public ScreenCapture {
public:
    bool available() override {
        return qApp && qApp->nativeInterface<QNativeInterface::QX11Application>() &&
               QGuiApplication::primaryScreen();
    }

    QByteArray screenSnapshot() override {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!available()) return {};
        return formats::bmpBytes(screen->grabWindow(0).toImage());
    }

    QByteArray windowSnapshot(const WindowHandle& window) override {
        // The program's own widget is pictured before the X11 check, so it needs no screen grab.
        if (window.widget) return widgetSnapshot(window.widget);
        if (!available()) return {};
        return screenArea(windowFinder().windowRect(window));
    }

private:
    // The screen's pixels over the rectangle; what lies past the screen's edge is black.
    static QByteArray screenArea(const QRect& rect) {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (rect.isEmpty()) return {};
        // Example: rect (-10,0,100,50) on a 1920x1080 screen gives visible (0,0,90,50). That part
        // is grabbed and drawn at offset (10,0) into a 100x50 black image.
        const QRect visible = rect & screen->geometry();
        const QImage part =
            visible.isEmpty()
                ? QImage()
                : screen->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height())
                      .toImage();
        if (visible == rect) return formats::bmpBytes(part);
        QImage whole(rect.size(), QImage::Format_RGB32);
        whole.fill(Qt::black);
        if (!part.isNull()) {
            QPainter painter(&whole);
            painter.drawImage(visible.topLeft() - rect.topLeft(), part);
        }
        return formats::bmpBytes(whole);
    }
};

}  // namespace

ScreenCapture& linuxScreenCapture() {
    static LinuxScreenCapture capture;
    return capture;
}

}  // namespace platform
