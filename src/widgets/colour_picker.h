#pragma once
#include <QWidget>

#include "formats/colour.h"

namespace widgets {

// The colour picker unit: a swatch of its colour beside a grid of ready colours.
// A click on a ready colour picks it; a click on the swatch (or Space / Return)
// opens the toolkit's colour chooser, and every colour shown there is picked
// at once; cancelling the chooser picks again the colour it started from.
// Every pick emits colourChanged; setColour from the program does not.
class ColourPicker : public QWidget {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget* parent = nullptr);

    formats::Colour colour() const { return colour_; }
    void setColour(formats::Colour colour);

    // A pick by the user: the colour is taken and announced.
    void pick(formats::Colour colour);

    // The ready colours shown (fewer rows when the unit is low) and where they
    // are, in the unit's coordinates; the swatch of the current colour.
    int readyCount() const;
    formats::Colour readyColour(int index) const;
    QRect readyRect(int index) const;
    QRect swatchRect() const;

    // Opens the colour chooser (modal) starting at the current colour.
    void openChooser();

signals:
    void colourChanged(formats::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    int rows() const;
    int readyAt(QPoint point) const;
    void describe();

    formats::Colour colour_ = formats::colourOf(0, 0, 0);
};

}  // namespace widgets
