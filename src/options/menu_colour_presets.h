#pragma once
// The preset schemes of the "菜单颜色" submenu: one row each, the item's caption
// and the ten colours it gives the menus.

#include <array>

#include "widgets/menu_painter.h"

namespace options {

struct MenuColourPreset {
    const char* name;                       // the item's caption, UTF-8
    widgets::MenuPainter::Colours colours;  // in the order of MenuPainter::Role
};

// Scheme n is row n - 1, in the submenu's order.
extern const std::array<MenuColourPreset, 6> kMenuColourPresets;

// Scheme 1-6: its number and its ten colours on the painter; any other number
// gives the painter's default colours.
void setMenuColourScheme(widgets::MenuPainter& painter, int scheme);

}  // namespace options
