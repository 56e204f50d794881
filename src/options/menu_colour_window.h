#pragma once
// Ten colour pickers, one for each custom colour of the main window's menus;
// every colour picked is taken by the menus at once. Modeless, owned by the
// main window.

#include <array>

#include "platform/form_window.h"
#include "platform/menu_painter.h"

namespace platform {
class ColourPicker;
}  // namespace platform

class MenuColourWindow : public platform::FormWindow {
    Q_OBJECT
public:
    MenuColourWindow(QWidget* owner, platform::MenuPainter* painter);

    // The picker of each custom colour, in the colours' order.
    std::array<platform::ColourPicker*, platform::MenuPainter::RoleCount> pickers{};

    void onBaseColourChanged();
    void onTextColourChanged();
    void onDisabledTextColourChanged();
    void onHighlightColourChanged();
    void onGradientBar1ColourChanged();
    void onGradientBar2ColourChanged();
    void onMenuBar1HighlightColourChanged();
    void onMenuBar2HighlightColourChanged();
    void onHighlightBorderColourChanged();
    void onSeparatorColourChanged();

private:
    void takeColour(platform::MenuPainter::Role role);

    platform::MenuPainter* painter_;
};
