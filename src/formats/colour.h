#pragma once
// A colour as the windows exchange it: 0x00BBGGRR, red in the low byte. Always
// written colourOf(red, green, blue), never as a bare number, which reads the
// wrong way round. Pure conversions; touches no OS.

#include <QColor>
#include <cstdint>

namespace formats {

using Colour = std::uint32_t;

constexpr Colour colourOf(int red, int green, int blue) {
    return Colour(red & 0xFF) | Colour(green & 0xFF) << 8 | Colour(blue & 0xFF) << 16;
}

inline QColor toQColor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The alpha channel is dropped.
inline Colour toColour(const QColor& colour) {
    return colourOf(colour.red(), colour.green(), colour.blue());
}

}  // namespace formats
