#include "widgets/background_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace widgets {
namespace {

// Decodes only the part of the picture that `visible` (in picture coordinates)
// names, or the whole picture scaled to `scaled`.
QImage decode(const QByteArray& bytes, const QRect& visible, QSize scaled = {}) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    else if (visible.isValid())
        reader.setClipRect(visible);
    return reader.read();
}

QSize pictureSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) return {};
    QSize size = reader.size();
    if (!size.isValid()) size = reader.read().size();  // formats that only tell by reading
    return size;
}

}  // namespace

void BackgroundPicture::setBytes(const QByteArray& bytes) {
    bytes_ = bytes;
    cacheValid_ = false;
}

void BackgroundPicture::setLayout(PictureLayout layout) {
    if (layout == layout_) return;
    layout_ = layout;
    cacheValid_ = false;
}

bool BackgroundPicture::paint(QPainter& painter, QSize area) {
    if (bytes_.isEmpty()) return false;
    if (!cacheValid_ || cachedArea_ != area) {
        cached_ = render(area);
        cachedArea_ = area;
        cacheValid_ = true;
    }
    if (cached_.isNull()) return false;
    painter.drawPixmap(0, 0, cached_);
    return true;
}

QPixmap BackgroundPicture::render(QSize area) const {
    const QSize size = pictureSize(bytes_);
    if (size.isEmpty() || area.isEmpty()) return {};
    const QRect whole(QPoint(0, 0), area);
    if (layout_ == PictureLayout::Stretched) return QPixmap::fromImage(decode(bytes_, {}, area));

    QPixmap out(area);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (layout_ == PictureLayout::Tiled) {
        // A picture as large as the area shows only its first tile.
        const bool oneTile = size.width() >= area.width() && size.height() >= area.height();
        const QImage tile = decode(bytes_, oneTile ? whole : QRect());
        if (tile.isNull()) return {};
        p.fillRect(whole, QBrush(QPixmap::fromImage(tile)));
        return out;
    }
    // Top-left or centred: only the part inside the area is decoded.
    const QPoint at =
        layout_ == PictureLayout::Centred
            ? QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2)
            : QPoint(0, 0);
    const QRect shown = QRect(at, size).intersected(whole);
    const QImage part = decode(bytes_, shown.translated(-at));
    if (part.isNull()) return {};
    p.drawImage(shown.topLeft(), part);
    return out;
}

}  // namespace widgets
