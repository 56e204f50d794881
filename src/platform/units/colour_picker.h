#pragma once
#include <QWidget>

#include "platform/colour.h"

namespace platform {

// The colour picker unit: a swatch of its colour beside a grid of ready colours.
// A click on a ready colour picks it; a click on the swatch (or Space / Return)
// opens the toolkit's colour chooser, and every colour shown there is picked
// at once; cancelling the chooser picks again the colour it started from.
// Every pick emits colourChanged; setColour from the program does not.
class ColourPicker : public QWidget {
    Q_OBJECT
public:
    explicit ColourPicker(QWidget* parent = nullptr);

    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    // A pick by the user: the colour is taken and announced.
    void pick(Colour colour);

    // The ready colours shown (fewer rows when the unit is low) and where they
    // are, in the unit's coordinates; the swatch of the current colour.
    int readyCount() const;
    Colour readyColour(int index) const;
    QRect readyRect(int index) const;
    QRect swatchRect() const;

    // Opens the colour chooser (modal) starting at the current colour.
    void openChooser();

signals:
    void colourChanged(platform::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    int rows() const;
    int readyAt(QPoint point) const;
    void describe();

    Colour colour_ = colourOf(0, 0, 0);
};

}  // namespace platform
