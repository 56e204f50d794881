#include "app/resources_access.h"

#include <QFile>

QPixmap resourcePixmap(const QString& name) {
    return QPixmap(QStringLiteral(":/") + name);
}

QByteArray resourceBytes(const QString& name) {
    QFile f(QStringLiteral(":/") + name);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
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
