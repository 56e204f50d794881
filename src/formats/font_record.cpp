/*
 * Converts a FontRecord to a QFont and back; the angle is read by neither conversion, so a record
 * made from a font always has angle 0.
 */
#include "formats/font_record.h"

#include <QFont>

QFont formats::toQFont(const FontRecord& record) {
    QFont font(record.face);
    if (record.size > 0) font.setPointSize(record.size);
    font.setBold(record.bold != 0);
    font.setItalic(record.italic != 0);
    font.setUnderline(record.underline != 0);
    font.setStrikeOut(record.strikeout != 0);
    return font;
}

FontRecord formats::fontRecordOf(const QFont& font) {
    FontRecord record;
    record.bold = font.bold() ? 1 : 0;
    record.italic = font.italic() ? 1 : 0;
    record.underline = font.underline() ? 1 : 0;
    record.strikeout = font.strikeOut() ? 1 : 0;
    // A font sized in pixels reports a point size of -1, so the record keeps its default 9 points.
    record.size = font.pointSize() > 0 ? font.pointSize() : record.size;
    record.face = font.family();
    return record;
}
