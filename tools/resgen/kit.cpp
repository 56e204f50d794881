/*
 * Provides the generator's colour helpers, painter setup, text and panel drawing, and writers for
 * PNG, JPEG, BMP, ICO and GIF files. The BMP and ICO writers build their little-endian headers by
 * hand with put16 and put32, lay out bottom-up pixel rows, and write through QSaveFile so the
 * target is replaced only when commit succeeds. GIF output is handed to an external convert
 * program, which reads PNG frames from a temporary directory. Every failure goes through fail,
 * which prints the path and reason to stderr and returns false, so each writer can end with "ok ||
 * fail(...)".
 */
#include "kit.h"

#include <QDataStream>
#include <QFile>
#include <QPainterPath>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace kit {

QString heiFamily() {
    return QStringLiteral("WenQuanYi Micro Hei");
}
QString mingFamily() {
    return QStringLiteral("AR PL UMing CN");
}

// The fill is needed because a new QImage's pixel data starts uninitialised.
QImage transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage opaque(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The flag switches only shape antialiasing; text antialiasing and smooth image scaling are always
// turned on.
void prepare(QPainter& p, bool smooth) {
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Sized in pixels, so text comes out at the same size in the images whatever the screen's
// resolution.
QFont font(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void outlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                  const QColor& fill, const QColor& outline, qreal outlineWidth,
                  Qt::Alignment align) {
    QPainterPath path;
    const QFontMetricsF fm(f);
    // Only AlignLeft is tested; any other alignment centres horizontally. The half outline width
    // keeps a left-aligned stroke inside r.
    const qreal x = (align & Qt::AlignLeft) ? r.left() + outlineWidth / 2
                                            : r.center().x() - fm.horizontalAdvance(text) / 2;
    // The baseline is placed so that the middle of the span from ascent to descent lands on r's
    // centre: with ascent 10, descent 2 and centre y 20, the baseline is 24 and the glyphs span 14
    // to 26.
    const qreal y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), f, text);
    // Save and restore keep the pen and brush set here from leaking into the caller's later
    // drawing.
    p.save();
    // The outline is stroked first and the fill is painted over it, so only the outer half of the
    // stroke stays visible around the glyphs.
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void roundedPanel(QPainter& p, const QRectF& r, qreal radius, const QColor& top,
                  const QColor& bottom, const QColor& border, qreal borderWidth) {
    // The gradient runs from the top-left to the bottom-left corner, so the colour changes only
    // vertically.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.save();
    p.setPen(QPen(border, borderWidth));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

void verticalGradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

namespace {

// Always returns false, so a caller can write "return ok || fail(path, why)".
bool fail(const QString& path, const QString& why) {
    std::fprintf(stderr, "resgen: %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
}

// QSaveFile replaces the target only when commit succeeds; otherwise the reason is printed and
// false is returned.
bool commit(QSaveFile& f, const QByteArray& bytes) {
    f.write(bytes);
    return f.commit() || fail(f.fileName(), f.errorString());
}

// Little-endian writers for the BMP and ICO headers.
void put16(QByteArray& out, quint16 v) {
    // Low byte first: put16(0x0102) appends 02 then 01.
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v) {
    // Low half first, so put32(40) appends 28 00 00 00.
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}

// 40-byte BITMAPINFOHEADER. `rows` is doubled by the caller for ICO entries.
void putInfoHeader(QByteArray& out, int w, int rows, int bits, quint32 imageBytes) {
    // Fields in order: header size, width, row count, one plane, bits per pixel, compression,
    // pixel data size, two resolutions, then the used and important palette counts, both 0.
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(rows));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);  // uncompressed
    put32(out, imageBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
}

QByteArray icoEntryData(const QImage& src) {
    // Converted to non-premultiplied ARGB32 because the entry stores straight alpha.
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    // One mask bit per pixel, with each row padded to 4 bytes: a width of 16 gives 4 bytes and a
    // width of 48 gives 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray colour, mask;
    // Rows are written from the bottom up, as the DIB layout expects.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        QByteArray maskRow(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            colour.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
            colour.append(char(qAlpha(c)));
            // Bits run from the most significant bit of each byte, and a bit is set only where the
            // pixel is fully transparent.
            if (qAlpha(c) == 0) maskRow[x / 8] = char(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        mask.append(maskRow);
    }
    QByteArray out;
    // The height is doubled because the entry's rows cover the colour image followed by the mask.
    putInfoHeader(out, w, h * 2, 32, quint32(colour.size() + mask.size()));
    return out + colour + mask;
}

}  // namespace

bool savePng(const QImage& img, const QString& path) {
    return img.save(path, "PNG") || fail(path, QStringLiteral("PNG not written"));
}

bool saveJpeg(const QImage& img, const QString& path, int quality) {
    // Converted to RGB32 first, since JPEG has no alpha channel.
    return img.convertToFormat(QImage::Format_RGB32).save(path, "JPG", quality) ||
           fail(path, QStringLiteral("JPEG not written"));
}

bool saveBmp24(const QImage& src, const QString& path) {
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rows are padded to a multiple of 4 bytes: a width of 10 needs 30 bytes and gets 32.
    const int stride = (w * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(stride * h);
    QByteArray out;
    // The 14-byte file header: "BM", the total file size, a reserved zero, and the pixel data
    // offset, which is 54 because the 40-byte info header follows.
    out.append("BM");
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    putInfoHeader(out, w, h, 24, pixelBytes);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        // The row starts zeroed, so the padding bytes are written as zero.
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            row[x * 3] = char(qBlue(line[x]));
            row[x * 3 + 1] = char(qGreen(line[x]));
            row[x * 3 + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return fail(path, f.errorString());
    return commit(f, out);
}

bool saveIco(const QList<QImage>& images, const QString& path) {
    QByteArray dir, data;
    put16(dir, 0);
    put16(dir, 1);  // icon
    put16(dir, quint16(images.size()));
    // The directory is a 6-byte header plus 16 bytes per image, so the first image's data starts
    // right after it.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const QImage& img : images) {
        const QByteArray entry = icoEntryData(img);
        // A side of 256 or more is stored as 0 in this one-byte field.
        dir.append(char(img.width() >= 256 ? 0 : img.width()));
        dir.append(char(img.height() >= 256 ? 0 : img.height()));
        dir.append('\0').append('\0');  // no palette, reserved
        put16(dir, 1);
        put16(dir, 32);
        put32(dir, quint32(entry.size()));
        put32(dir, offset);
        // Each entry's offset is the previous offset plus the previous data size, so the data
        // blocks follow in the same order as the directory.
        offset += quint32(entry.size());
        data.append(entry);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return fail(path, f.errorString());
    return commit(f, dir + data);
}

bool saveGif(const QList<QImage>& frames, int delayCs, const QString& path) {
    // Searched for on PATH; without it, no GIF is made.
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) return fail(path, QStringLiteral("ImageMagick convert not found"));
    // The temporary directory and the frame PNGs in it are removed when tmp goes out of scope,
    // after convert has finished.
    QTemporaryDir tmp;
    if (!tmp.isValid()) return fail(path, tmp.errorString());
    // -delay is in hundredths of a second, so delayCs 10 shows each frame for 0.1 s; -loop 0
    // repeats without end.
    QStringList args{QStringLiteral("-delay"), QString::number(delayCs),   QStringLiteral("-loop"),
                     QStringLiteral("0"),      QStringLiteral("-dispose"), QStringLiteral("None")};
    for (int i = 0; i < frames.size(); ++i) {
        const QString name = tmp.filePath(QStringLiteral("frame%1.png").arg(i));
        // Frames are flattened to RGB32 before saving, so the GIF has no transparency.
        if (!savePng(frames[i].convertToFormat(QImage::Format_RGB32), name)) return false;
        args << name;
    }
    args << QStringLiteral("+repage") << path;
    QProcess proc;
    proc.start(convert, args);
    // The call fails if convert does not finish within 60 seconds, or if it exits with a nonzero
    // code; convert's error output is then printed.
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return fail(path, QString::fromLocal8Bit(proc.readAllStandardError()));
    return true;
}

}  // namespace kit
