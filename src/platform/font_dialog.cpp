/*
 * Zeroes the record's angle before toQFont, then changes only the Text colour of the widget's
 * current palette.
 */
#include "platform/font_dialog.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace platform {

void applyFontChoice(QWidget* unit, const FontChoice& choice) {
    FontRecord record = choice.font;
    record.angle = 0;
    unit->setFont(formats::toQFont(record));
    QPalette palette = unit->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(choice.colour));
    unit->setPalette(palette);
}

}  // namespace platform
