#pragma once
// Picks the document editor's background colour; every pick is applied at once.
// Modal, without owner.

#include "formats/colour.h"
#include "widgets/form_window.h"

namespace widgets {
class ColourPicker;
}

class BackgroundColourWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    // The picker's colour when the window opens.
    static constexpr formats::Colour kStartColour = formats::colourOf(0, 224, 128);

    explicit BackgroundColourWindow(QWidget* owner);

    widgets::ColourPicker* picker = nullptr;  // 颜色选择器1

    void onColourChanged();
};
