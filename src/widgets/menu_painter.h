#pragma once
// Draws the main window's menus with ten colours, set one by one or all at once
// by a numbered scheme, through a style of its own set on every menu it is given.

#include <QList>
#include <QPointer>
#include <array>
#include <memory>

#include "formats/colour.h"

class QMenu;
class QStyle;

namespace widgets {

class MenuPainter {
public:
    // The ten custom colours, in the order the program numbers them.
    enum Role {
        Base,  // frame; the page is a light tint of it
        Text,
        DisabledText,
        Highlight,          // the item under the pointer
        GradientBar1,       // the icon column, from its left edge ...
        GradientBar2,       // ... to its right edge
        MenuBar1Highlight,  // an item whose submenu is open, from left ...
        MenuBar2Highlight,  // ... to right (a menu bar's items too)
        HighlightBorder,
        Separator,
        RoleCount
    };
    using Colours = std::array<formats::Colour, RoleCount>;

    MenuPainter();
    ~MenuPainter();
    MenuPainter(const MenuPainter&) = delete;
    MenuPainter& operator=(const MenuPainter&) = delete;

    // Menus drawn by this painter, with their submenus.
    void attach(QMenu* menu);

    // A numbered scheme: its ten colours replace the custom ones.
    void setScheme(int scheme, const Colours& colours);
    int scheme() const { return scheme_; }
    void setColour(Role which, formats::Colour colour);
    formats::Colour colour(Role which) const { return colours_[which]; }
    const Colours& colours() const { return colours_; }

    // The colour behind an item's text.
    QColor pageColour() const;

    // The colours the window starts with (and "默认" sets).
    static Colours defaultColours();

    QStyle* style() const;

private:
    void repaint();

    int scheme_ = 0;
    Colours colours_;
    std::unique_ptr<QStyle> style_;
    QList<QPointer<QMenu>> menus_;
};

}  // namespace widgets
