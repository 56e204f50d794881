#pragma once
// Built-in pictures and files, by their resource name.
#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace app {

QPixmap resourcePixmap(const QString& name);
// The file as built in (empty when there is none of that name).
QByteArray resourceBytes(const QString& name);
// The program's icon (all its sizes).
QIcon programIcon();
// The pen pointer of the main window and the arrow pointer of its buttons.
QCursor penPointer();
QCursor arrowPointer();

}  // namespace app
