#pragma once
// The program's own widgets as pictures and places on the screen.

#include <QByteArray>
#include <QRect>

class QWidget;

namespace platform {

// The widget drawn as it looks now, as BMP bytes.
QByteArray widgetSnapshot(QWidget* widget);

// The widget's place on the screen.
QRect widgetScreenRect(const QWidget* widget);

}  // namespace platform
