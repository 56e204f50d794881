/*
 * Turns ten colours, given as 0x00BBGGRR values or picked by scheme number, into one Qt style
 * sheet set on every attached menu. Each change of scheme, of a single colour or of the menu list
 * rebuilds the sheet from a template whose upper-case placeholders are swapped for #rrggbb names.
 * Menus are held by QPointer, so one deleted since it was attached is skipped.
 */
#include "platform/menu_painter.h"

#include <QColor>
#include <QMenu>

namespace platform {
namespace {

// Red sits in the low byte, so 0x0000FF gives QColor(255, 0, 0), named "#ff0000".
QString css(std::uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).name();
}

// Preset schemes as the ten colours they stand for.
std::array<std::uint32_t, MenuPainter::ColourCount> schemeColours(int scheme) {
    switch (scheme) {
        case 1:
            return {0xC06000, 0x000000, 0x808080, 0xF7D9C1, 0xFFFFFF,
                    0xE0A060, 0xF7D9C1, 0xF7D9C1, 0xC06000, 0xE0A060};  // blue
        case 2:
            return {0x808080, 0x000000, 0xA0A0A0, 0xE0E0E0, 0xFFFFFF,
                    0xB0B0B0, 0xE0E0E0, 0xE0E0E0, 0x606060, 0xB0B0B0};  // grey
        case 3:
            return {0x408040, 0x000000, 0x808080, 0xC8E8C8, 0xFFFFFF,
                    0x80C080, 0xC8E8C8, 0xC8E8C8, 0x408040, 0x80C080};  // elegant green
        case 4:
            return {0xA060E0, 0x000000, 0x808080, 0xE8C8FF, 0xFFFFFF,
                    0xC090F0, 0xE8C8FF, 0xE8C8FF, 0xA060E0, 0xC090F0};  // pink
        case 5:
            return {0x20B0FF, 0x000000, 0x808080, 0xB0F0FF, 0xFFFFFF,
                    0x60D0FF, 0xB0F0FF, 0xB0F0FF, 0x2080E0, 0x60D0FF};  // youthful
        case 6:
            return {0x305070, 0x000000, 0x808080, 0xB0D0E8, 0xF0F8FF,
                    0x6090B0, 0xB0D0E8, 0xB0D0E8, 0x305070, 0x6090B0};  // antique
        // Scheme 0 and any unknown number fall back to the default colours.
        default:
            return MenuPainter::defaultColours();
    }
}

}  // namespace

MenuPainter::MenuPainter() : colours_(defaultColours()) {}

std::array<std::uint32_t, MenuPainter::ColourCount> MenuPainter::defaultColours() {
    return {0xC06000, 0x000000, 0x808080, 0xFFA8FF, 0xFFFFFF,
            0xC06000, 0xC080FF, 0xFFA8FF, 0xE03058, 0xFF8800};
}

void MenuPainter::attach(QMenu* menu) {
    // The menu is appended without a duplicate check and styled at once by repaint().
    menus_.append(menu);
    repaint();
}

void MenuPainter::setScheme(int scheme) {
    // The number is kept as given, even when schemeColours fell back to the defaults.
    scheme_ = scheme;
    colours_ = schemeColours(scheme);
    repaint();
}

void MenuPainter::setColour(Colour which, std::uint32_t bgr) {
    // Only the low 24 bits are kept, so 0x12C06000 is stored as 0xC06000.
    colours_[which] = bgr & 0xFFFFFF;
    repaint();
}

void MenuPainter::repaint() {
    const auto& c = colours_;
    // White page, a gradient bar behind the icons, the highlight framed.
    QString sheet = QStringLiteral(
        "QMenu { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 BAR1, stop:0.12 BAR2,"
        " stop:0.1201 #FFFFFF, stop:1 #FFFFFF); border: 1px solid BASE; padding: 2px; }"
        "QMenu::item { color: TEXT; padding: 4px 24px 4px 30px; border: 1px solid transparent; }"
        "QMenu::item:disabled { color: DISABLED; }"
        "QMenu::item:selected { background: HIGHLIGHT; border: 1px solid FRAME; }"
        "QMenu::separator { height: 1px; background: SEPARATOR; margin: 3px 4px 3px 30px; }"
        "QMenu::icon { padding-left: 6px; }");
    // Each placeholder is replaced case-sensitively, so lower-case words in the template such as
    // :disabled stay. The lower-case hex names put in contain no placeholder.
    const std::pair<const char*, Colour> names[] = {{"BAR1", GradientBar1},
                                                    {"BAR2", GradientBar2},
                                                    {"BASE", Base},
                                                    {"TEXT", Text},
                                                    {"DISABLED", DisabledText},
                                                    {"HIGHLIGHT", Highlight},
                                                    {"FRAME", HighlightBorder},
                                                    {"SEPARATOR", Separator}};
    for (const auto& [name, which] : names) sheet.replace(QLatin1String(name), css(c[which]));
    for (const auto& menu : menus_)
        if (menu) menu->setStyleSheet(sheet);
}

}  // namespace platform
