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
};

// The widget font of a record, and the record of a widget font.
QFont toQFont(const FontRecord& record);
FontRecord fontRecordOf(const QFont& font);
