#include "app/resources_access.h"

#include <QFile>

QPixmap resourcePixmap(const QString& name) {
    return QPixmap(QStringLiteral(":/") + name);
}

QByteArray resourceBytes(const QString& name) {
    QFile file(QStringLiteral(":/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/app.ico"));
}

QCursor penPointer() {
    const QPixmap p = resourcePixmap(QStringLiteral("pointer_pen.png"));
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, 5, 4);
}

QCursor arrowPointer() {
    const QPixmap p = resourcePixmap(QStringLiteral("pointer_arrow.png"));
    return p.isNull() ? QCursor(Qt::ArrowCursor) : QCursor(p, 8, 6);
}
