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
    // The picker's colour when the window opens.
    static constexpr platform::Colour kStartColour = platform::colourOf(0, 224, 128);

    explicit InterfaceColourWindow(QWidget* owner);

    platform::ColourPicker* picker = nullptr;  // 颜色选择器1

    void onColourChanged();
};
