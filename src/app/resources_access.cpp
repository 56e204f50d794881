/*
 * Fetches built-in resources from the ":/" resource root. Missing pictures fall back to a null
 * pixmap or the standard arrow pointer.
 */
#include "app/resources_access.h"

#include <QFile>

QPixmap app::resourcePixmap(const QString& name) {
    return QPixmap(QStringLiteral(":/") + name);
}

QByteArray app::resourceBytes(const QString& name) {
    QFile file(QStringLiteral(":/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon app::programIcon() {
    return QIcon(QStringLiteral(":/app.ico"));
}

QCursor app::penPointer() {
    const QPixmap p = app::resourcePixmap(QStringLiteral("pointer_pen.png"));
    // The pen pointer's hotspot is at 5,4 in its picture, the arrow's at 8,6.
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, 5, 4);
}

QCursor app::arrowPointer() {
    const QPixmap p = app::resourcePixmap(QStringLiteral("pointer_arrow.png"));
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, 8, 6);
}
