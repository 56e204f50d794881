#pragma once
// A window's display state, and the one routine that sets it.

class QWidget;

namespace widgets {

enum class WindowState {
    Normal = 0,
    Centred = 1,  // normal size, centred on its screen
    Minimised = 2,
};

// Minimising returns once the window is off the screen (on a real display, after
// the window manager has taken it away), so a snapshot taken next does not show it.
// Normal and centred bring a visible window back up, in front and active.
void setDisplayState(QWidget* window, WindowState state);

// Minimised or normal: a centred window reads as normal.
WindowState displayState(const QWidget* window);

}  // namespace widgets
