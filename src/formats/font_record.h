#pragma once
#include <QString>
#include <cstdint>

class QFont;

// A font as the font dialog and the drawing units exchange it.
struct FontRecord {
    std::int32_t angle = 0;
    std::int32_t bold = 0;
    std::int32_t italic = 0;
    std::int32_t underline = 0;
    std::int32_t strikeout = 0;
    std::int32_t size = 9;  // points
    QString face = QStringLiteral("宋体");

    friend bool operator==(const FontRecord& a, const FontRecord& b) {
        return a.angle == b.angle && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline && a.strikeout == b.strikeout && a.size == b.size &&
               a.face == b.face;
    }
    friend bool operator!=(const FontRecord& a, const FontRecord& b) { return !(a == b); }
};

namespace formats {

// The widget font of a record, and the record of a widget font.
QFont toQFont(const FontRecord& record);
FontRecord fontRecordOf(const QFont& font);

}  // namespace formats
