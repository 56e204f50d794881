#include "platform/widget_picture.h"

#include <QWidget>

#include "formats/picture.h"

namespace platform {

QByteArray widgetSnapshot(QWidget* widget) {
    // Null or zero-sized widgets give empty bytes.
    if (!widget || widget->width() <= 0 || widget->height() <= 0) return {};
    return formats::bmpBytes(widget->grab().toImage());
}

QRect widgetScreenRect(const QWidget* widget) {
    if (!widget) return {};
    // The top-left corner is mapped to the screen; the size is the widget's own.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace platform
