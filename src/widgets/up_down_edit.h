#pragma once
#include <QLineEdit>

class QToolButton;

namespace widgets {

// An edit box with up-down arrows beside its right edge. Any text can be typed;
// the arrows step the box's number by one within the range, stopping at its
// ends. The arrows live in the box's parent, right of the box's own area, and
// follow the box when it moves.
class UpDownEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kArrowsWidth = 16;

    UpDownEdit(int minimum, int maximum, QWidget* parent);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // Up (+1) or down (-1): the number in the box, or the last one the arrows
    // wrote when the box holds none, moved by steps and kept within the range.
    void stepBy(int steps);

    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeArrows();

    int minimum_;
    int maximum_;
    int position_;
    QWidget* arrows_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

}  // namespace widgets
