#pragma once
// Picks the main window's background colour; every pick is applied at once.
// Modal, without owner.

#include "platform/colour.h"
#include "platform/form_window.h"

namespace platform {
class ColourPicker;
}  // namespace platform

class InterfaceColourWindow : public platform::FormWindow {
    Q_OBJECT
public:
    // The picker's colour when the window opens (red 0, green 224, blue 128).
    static constexpr platform::Colour kStartColour = 0x80E000;

    explicit InterfaceColourWindow(QWidget* owner);

    platform::ColourPicker* picker = nullptr;  // 颜色选择器1

    void onColourChanged();
};
