#pragma once
// A window's background picture: the bytes of a picture file (empty: none) laid
// out over an area. Bytes that are no picture draw nothing. What is drawn is
// decoded once for each layout and area and kept, so a large picture costs its
// decoding once, not at every paint.

#include <QByteArray>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace widgets {

enum class PictureLayout { TopLeft = 1, Tiled = 2, Centred = 3, Stretched = 4 };

class BackgroundPicture {
public:
    void setBytes(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_; }
    void setLayout(PictureLayout layout);
    PictureLayout layout() const { return layout_; }

    // Draws the picture over the area (0, 0, size); false when there is none.
    bool paint(QPainter& painter, QSize area);

private:
    // The area's picture, transparent where the picture does not reach.
    QPixmap render(QSize area) const;

    QByteArray bytes_;
    PictureLayout layout_ = PictureLayout::TopLeft;
    QPixmap cached_;
    QSize cachedArea_;
    bool cacheValid_ = false;
};

}  // namespace widgets
