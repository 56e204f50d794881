// Shared colours, drawing helpers and file writers of the resource generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>

namespace kit {

// The sky-blue theme.
inline const QColor kSky(0x26, 0xB0, 0xF2);
inline const QColor kSkyLight(0x8E, 0xD6, 0xF8);
inline const QColor kSkyPale(0xE6, 0xF6, 0xFE);
inline const QColor kSkyDark(0x12, 0x86, 0xC8);
inline const QColor kSkyDeep(0x0B, 0x5A, 0x8E);
inline const QColor kInk(0x1F, 0x2D, 0x3D);
inline const QColor kSun(0xFF, 0xB5, 0x3C);
inline const QColor kSunDark(0xD9, 0x82, 0x10);
inline const QColor kLeaf(0x3C, 0xC0, 0x6E);
inline const QColor kRose(0xE8, 0x4A, 0x5F);
inline const QColor kPlum(0x8E, 0x5C, 0xD8);

QString heiFamily();   // WenQuanYi Micro Hei
QString mingFamily();  // AR PL UMing CN

QImage transparent(int w, int h);
QImage opaque(int w, int h, const QColor& fill);

// A painter with antialiasing on (or off, for pixel-exact pointers and glyphs).
void prepare(QPainter& p, bool smooth = true);

QFont font(const QString& family, int pixelSize, bool bold = false);

// Text placed in a rectangle (centred, or left-aligned) with a soft outline/shadow for contrast on
// pictures.
void outlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                  const QColor& fill, const QColor& outline, qreal outlineWidth,
                  Qt::Alignment align = Qt::AlignCenter);

// A rounded rectangle with a top-to-bottom gradient and a border.
void roundedPanel(QPainter& p, const QRectF& r, qreal radius, const QColor& top,
                  const QColor& bottom, const QColor& border, qreal borderWidth = 1);

// Vertical gradient filling a rectangle.
void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// Writers. Each returns false (after printing why) when the file cannot be written.
bool savePng(const QImage& img, const QString& path);
bool saveJpeg(const QImage& img, const QString& path, int quality);
bool saveBmp24(const QImage& img, const QString& path);          // 54-byte header, bottom-up rows
bool saveIco(const QList<QImage>& images, const QString& path);  // 32-bit DIB entries
bool saveGif(const QList<QImage>& frames, int delayCs, const QString& path);  // via ImageMagick

}  // namespace kit
