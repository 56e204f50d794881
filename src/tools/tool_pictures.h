#pragma once
// Pictures of the tool windows, drawn when first asked for.

#include <QIcon>
#include <QPixmap>
#include <QVector>

namespace tools {

// 328 x 168: pale beige with faint grass and leaves.
QPixmap webSearchBackground();
// 18 x 15 red close buttons: normal, hover, pressed.
QVector<QPixmap> closeButtonPictures();
// 16 x 16 blue house.
QIcon navigatorIcon();

}  // namespace tools
