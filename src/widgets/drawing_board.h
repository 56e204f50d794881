#pragma once
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

#include "formats/font_record.h"

namespace widgets {

// A canvas that keeps what is written on it: every text goes into a picture of
// its own, which the widget shows, so covering and uncovering it needs no
// redrawing by its owner. Texts are written with their top-left corner at a
// point, in the current font, text colour and text background (a colour or
// none). Font sizes are points at 96 dots per inch, so 9 points are 12 pixels.
class DrawingBoard : public QWidget {
    Q_OBJECT
public:
    // One text written since the last clear, as it was written.
    struct DrawnText {
        QPoint topLeft;
        QString text;
        QColor colour;
        std::optional<QColor> background;
        FontRecord font;
    };

    explicit DrawingBoard(QWidget* parent = nullptr);

    void setBackgroundColour(const QColor& colour);
    QColor backgroundColour() const { return background_; }

    // Fills the picture with the background colour.
    void clear();

    void setTextColour(const QColor& colour) { textColour_ = colour; }
    QColor textColour() const { return textColour_; }
    // A colour, or none (std::nullopt): then only the glyphs are drawn.
    void setTextBackground(std::optional<QColor> colour) { textBackground_ = colour; }

    void setFontFace(const QString& face);
    void setFontSize(int points);
    void setFontBold(bool bold);
    const FontRecord& textFont() const { return font_; }

    void drawText(int x, int y, const QString& text);

    // What the board shows.
    QImage picture() {
        fitPicture();
        return picture_;
    }
    // The texts written since the last clear, in order.
    const QList<DrawnText>& drawnTexts() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture takes the board's size.
    void fitPicture();
    // The font and metrics of font_, made when a text needs them.
    void updateFont();

    QImage picture_;
    QColor background_ = Qt::white;
    QColor textColour_ = Qt::black;
    std::optional<QColor> textBackground_;
    FontRecord font_;
    std::optional<FontRecord> qfontRecord_;  // what qfont_ was made from
    QFont qfont_;
    std::optional<QFontMetrics> metrics_;
    QList<DrawnText> drawn_;
};

}  // namespace widgets
