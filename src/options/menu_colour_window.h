#pragma once
// Ten colour pickers, one for each custom colour of the main window's menus;
// every colour picked is taken by the menus at once. Modeless, owned by the
// main window.

#include <array>

#include "widgets/form_window.h"
#include "widgets/menu_painter.h"

namespace widgets {
class ColourPicker;
}

class MenuColourWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    MenuColourWindow(QWidget* owner, widgets::MenuPainter* painter);

    // The picker of each custom colour, in the colours' order.
    std::array<widgets::ColourPicker*, widgets::MenuPainter::RoleCount> pickers{};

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
    void takeColour(widgets::MenuPainter::Role role);

    widgets::MenuPainter* painter_;
};
