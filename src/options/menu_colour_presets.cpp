/*
 * Holds the six menu colour presets and applies one of them to a menu painter by scheme number.
 * setMenuColourScheme passes the number itself to setScheme together with a colour row, so the
 * painter is given the number even when the colours fall back to the defaults.
 */
#include "options/menu_colour_presets.h"

namespace options {

using formats::colourOf;

// Each: base, text, disabled text, highlight, bar 1, bar 2, menu bar 1 and 2
// highlights, highlight border, separator; light enough under dark text.
const std::array<MenuColourPreset, 6> kMenuColourPresets = {{
    {"蓝色",
     {colourOf(70, 130, 220), colourOf(0, 0, 0), colourOf(110, 110, 120), colourOf(190, 215, 250),
      colourOf(255, 255, 255), colourOf(70, 130, 220), colourOf(150, 190, 245),
      colourOf(190, 215, 250), colourOf(30, 80, 170), colourOf(70, 130, 220)}},
    {"灰色",
     {colourOf(150, 150, 150), colourOf(0, 0, 0), colourOf(120, 120, 120), colourOf(212, 212, 212),
      colourOf(245, 245, 245), colourOf(150, 150, 150), colourOf(200, 200, 200),
      colourOf(228, 228, 228), colourOf(80, 80, 80), colourOf(160, 160, 160)}},
    {"雅绿",
     {colourOf(90, 160, 100), colourOf(10, 40, 10), colourOf(105, 125, 105),
      colourOf(200, 230, 195), colourOf(240, 250, 238), colourOf(90, 160, 100),
      colourOf(170, 215, 165), colourOf(210, 236, 205), colourOf(40, 100, 50),
      colourOf(120, 180, 120)}},
    {"粉红",
     {colourOf(230, 130, 170), colourOf(60, 0, 30), colourOf(140, 100, 120),
      colourOf(250, 205, 225), colourOf(255, 255, 255), colourOf(230, 130, 170),
      colourOf(245, 175, 205), colourOf(252, 215, 232), colourOf(190, 60, 120),
      colourOf(235, 150, 185)}},
    {"青春",
     {colourOf(255, 160, 40), colourOf(40, 20, 0), colourOf(140, 115, 85), colourOf(255, 225, 150),
      colourOf(255, 250, 200), colourOf(255, 160, 40), colourOf(255, 200, 110),
      colourOf(255, 232, 170), colourOf(220, 90, 0), colourOf(255, 180, 80)}},
    {"古朴",
     {colourOf(180, 150, 100), colourOf(60, 35, 10), colourOf(130, 110, 90),
      colourOf(225, 205, 165), colourOf(245, 235, 210), colourOf(150, 110, 60),
      colourOf(205, 180, 135), colourOf(232, 218, 188), colourOf(110, 70, 30),
      colourOf(160, 130, 90)}},
}};

void setMenuColourScheme(widgets::MenuPainter& painter, int scheme) {
    // Numbers 1 to 6 index row scheme - 1, so scheme 3 gives the third row; 0, 7 or a negative
    // number gives the defaults.
    const bool preset = scheme >= 1 && scheme <= int(kMenuColourPresets.size());
    // The size of the array sets the upper bound, so a seventh row would make scheme 7 valid.
    painter.setScheme(scheme, preset ? kMenuColourPresets[scheme - 1].colours
                                     : widgets::MenuPainter::defaultColours());
}

}  // namespace options
