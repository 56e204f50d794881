#include "widgets/drawing_board.h"

#include <QPaintEvent>
#include <QPainter>

namespace widgets {

namespace {

// Points to pixels at the 96 dots per inch the layouts were made for.
int pixelsOfPoints(int points) {
    return (points * 96 + 36) / 72;
}

}  // namespace

DrawingBoard::DrawingBoard(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingBoard::setBackgroundColour(const QColor& colour) {
    background_ = colour;
}

void DrawingBoard::clear() {
    fitPicture();
    picture_.fill(background_);
    drawn_.clear();
    update();
}

void DrawingBoard::setFontFace(const QString& face) {
    font_.face = face;
}

void DrawingBoard::setFontSize(int points) {
    font_.size = points;
}

void DrawingBoard::setFontBold(bool bold) {
    font_.bold = bold ? 1 : 0;
}

void DrawingBoard::updateFont() {
    // Drawings set the fields one by one, often back to what they were.
    if (qfontRecord_ == font_) return;
    qfont_ = formats::toQFont(font_);
    if (font_.size > 0) qfont_.setPixelSize(pixelsOfPoints(font_.size));
    metrics_.emplace(qfont_);
    qfontRecord_ = font_;
}

void DrawingBoard::drawText(int x, int y, const QString& text) {
    fitPicture();
    if (picture_.isNull()) return;
    updateFont();
    QPainter painter(&picture_);
    painter.setFont(qfont_);
    if (textBackground_)
        painter.fillRect(QRect(x, y, metrics_->horizontalAdvance(text), metrics_->height()),
                         *textBackground_);
    painter.setPen(textColour_);
    painter.drawText(QPoint(x, y + metrics_->ascent()), text);
    drawn_.append({QPoint(x, y), text, textColour_, textBackground_, font_});
    update();
}

void DrawingBoard::paintEvent(QPaintEvent* event) {
    fitPicture();
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), picture_, area);
}

void DrawingBoard::fitPicture() {
    if (picture_.size() == size()) return;
    // A resized board keeps what was drawn in its top-left corner.
    QImage fitted(size(), QImage::Format_RGB32);
    fitted.fill(background_);
    if (!picture_.isNull() && !fitted.isNull()) QPainter(&fitted).drawImage(0, 0, picture_);
    picture_ = fitted;
}

}  // namespace widgets
