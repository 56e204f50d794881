#pragma once
#include <QByteArray>
#include <QImage>
#include <QWidget>

namespace widgets {

// A drawing board that shows a picture (the bytes of its file) at its top-left
// corner on its background colour, reporting left button presses.
class PictureBoard : public QWidget {
    Q_OBJECT
public:
    explicit PictureBoard(QWidget* parent = nullptr);

    // Read back as set.
    void setPicture(const QByteArray& bytes);
    const QByteArray& picture() const { return picture_; }
    // Wipes what was drawn; the picture stays.
    void clear();

signals:
    void leftButtonDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QByteArray picture_;
    QImage shown_;
};

}  // namespace widgets
