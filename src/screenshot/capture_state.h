#pragma once
// What the two pickers keep between their events, for the program's lifetime.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "platform/window_finder.h"

namespace screenshot {

struct CaptureState {
    QByteArray frozenScreenPicture;  // BMP bytes of the screen as the region capture started
    std::int32_t regionDragActive = 0;
    QPoint regionDragStart;
    platform::WindowHandle hoveredWindow;
    QRect hoveredWindowRect;  // left, top, width, height
};

CaptureState& captureState();
// Drops the frozen picture and the rest; called as the program ends.
void releaseScreenshotState();

}  // namespace screenshot
