#pragma once
// Pictures travel as the bytes of their file (BMP for screen captures). Pure
// code: touches no OS.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

namespace formats {

// A BMP file of the image: 32 bits a pixel, rows bottom-up.
QByteArray bmpBytes(const QImage& image);

// The picture in the bytes (BMP or any format Qt reads); null when there is none.
// Decoding the same bytes again costs nothing.
QImage decodePicture(const QByteArray& bytes);

// Width and height of the picture in the bytes; 0 x 0 for no picture.
QSize pictureSize(const QByteArray& bytes);

// Drops the picture kept by decodePicture.
void releasePictureCache();

}  // namespace formats
