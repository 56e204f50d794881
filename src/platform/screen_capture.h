#pragma once
// Snapshots of the screen and of one window, as the bytes of a BMP file.

#include <QByteArray>

#include "platform/service_slot.h"
#include "platform/window_finder.h"

namespace platform {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // False where the display gives no screen pictures (a desktop without X11).
    virtual bool available() = 0;
    // Empty when it cannot be taken.
    virtual QByteArray screenSnapshot() = 0;
    virtual QByteArray windowSnapshot(const WindowHandle& window) = 0;
};

inline ScreenCapture& screenCapture() {
    return service<ScreenCapture>();
}
ScreenCapture& linuxScreenCapture();

}  // namespace platform
