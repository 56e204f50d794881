/*
 * Snapshots are cut from the screen image the test sets. Screen snapshots are counted and run an
 * optional hook first. A window snapshot renders the window's widget, or else crops the screen to
 * the rectangle reported by the window finder.
 */
#include "support/fake_screen_capture.h"

#include "formats/picture.h"
#include "platform/widget_picture.h"

namespace fake {

QByteArray ScreenCapture::screenSnapshot() {
    ++screenSnapshots;
    if (beforeScreenSnapshot) beforeScreenSnapshot();
    return formats::bmpBytes(screen);
}

QByteArray ScreenCapture::windowSnapshot(const platform::WindowHandle& window) {
    windowSnapshots << window;
    if (window.widget) return platform::widgetSnapshot(window.widget);
    const QRect rect = platform::windowFinder().windowRect(window);
    return rect.isEmpty() ? QByteArray() : formats::bmpBytes(screen.copy(rect));
}

QImage ScreenCapture::patternScreen(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4 | (y >> 8)) & 0xFF));
    return image;
}

const QImage& ScreenCapture::defaultScreen() {
    static const QImage image = patternScreen({1280, 1024});
    return image;
}

}  // namespace fake
