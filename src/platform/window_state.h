#pragma once
// A window's display state: 0 normal, 2 minimised.

class QWidget;

namespace platform {

// Minimising returns once the window is off the screen (on a real display, after
// the window manager has taken it away), so a snapshot taken next does not show it.
void setDisplayState(QWidget* window, int state);

}  // namespace platform
