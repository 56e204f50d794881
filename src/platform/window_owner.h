#pragma once
// Telling the window manager which window owns another.

class QWindow;

namespace platform {

// Names owner's native window, as it is now, to the window manager as the one
// that window stays above. Nothing where there is no X display.
void nameOwner(QWindow* window, QWindow* owner);

// Names no owner for window any more.
void forgetOwner(QWindow* window);

}  // namespace platform
