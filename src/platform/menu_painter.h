#pragma once
// Draws the main window's menus with a colour scheme (1-6) and ten custom
// colours. Colours are 0x00BBGGRR values, red in the low byte.

#include <QList>
#include <QPointer>
#include <array>
#include <cstdint>

class QMenu;

namespace platform {

class MenuPainter {
public:
    enum Colour {
        Base,
        Text,
        DisabledText,
        Highlight,
        GradientBar1,
        GradientBar2,
        MenuBar1Highlight,
        MenuBar2Highlight,
        HighlightBorder,
        Separator,
        ColourCount
    };

    MenuPainter();

    // Menus drawn by this painter (submenus are taken along).
    void attach(QMenu* menu);

    void setScheme(int scheme);
    int scheme() const { return scheme_; }
    void setColour(Colour which, std::uint32_t bgr);
    std::uint32_t colour(Colour which) const { return colours_[which]; }

    static std::array<std::uint32_t, ColourCount> defaultColours();

private:
    void repaint();

    int scheme_ = 0;
    std::array<std::uint32_t, ColourCount> colours_;
    QList<QPointer<QMenu>> menus_;
};

}  // namespace platform
