/*
 * Pairs a line edit with two auto-repeating arrows that live in the edit's parent, just right of
 * the edit, and are shown and hidden with it; each arrow calls stepBy.
 */
#include "widgets/up_down_edit.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace widgets {

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType type, const QString& name) {
    auto* arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setAccessibleName(name);
    // Ignored size policies let the layout split the column's height evenly between the two
    // arrows.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return arrow;
}

}  // namespace

UpDownEdit::UpDownEdit(int minimum, int maximum, QWidget* parent)
    : QLineEdit(parent), minimum_(minimum), maximum_(maximum), position_(minimum) {
    // A sibling of the edit rather than a child, so the arrows can sit outside the edit's own
    // rectangle.
    arrows_ = new QWidget(parent);
    auto* layout = new QVBoxLayout(arrows_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = makeArrow(arrows_, Qt::UpArrow, QStringLiteral("增加"));
    down_ = makeArrow(arrows_, Qt::DownArrow, QStringLiteral("减少"));
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    placeArrows();
}

void UpDownEdit::stepBy(int steps) {
    bool isNumber = false;
    const int typed = text().trimmed().toInt(&isNumber);
    // With range 0..10 and the text "12", stepping up first clamps to 10, then 11 clamps back to
    // 10; text that is not a number keeps the last position.
    if (isNumber) position_ = qBound(minimum_, typed, maximum_);
    position_ = qBound(minimum_, position_ + steps, maximum_);
    setText(QString::number(position_));
}

void UpDownEdit::placeArrows() {
    // An edit at (10, 20) sized 100x24 has right() 109, so the arrows take (110, 20) sized 16x24.
    arrows_->setGeometry(geometry().right() + 1, y(), kArrowsWidth, height());
}

void UpDownEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    placeArrows();
}

void UpDownEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeArrows();
}

void UpDownEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    arrows_->show();
}

void UpDownEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    arrows_->hide();
}

}  // namespace widgets
