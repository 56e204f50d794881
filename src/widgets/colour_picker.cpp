/*
 * Draws a colour swatch beside a grid of ready colours and turns clicks, keys and tooltips over
 * them into picks. All geometry is worked out from the current size: rows() gives two or four rows
 * by height, swatchRect() takes the left part and readyRect() divides the rest, so painting, hit
 * tests and tips agree after any resize. Each user pick goes through pick(), which stores the
 * colour via setColour() and then emits colourChanged.
 */
#include "widgets/colour_picker.h"

#include <QColorDialog>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

namespace widgets {
namespace {

// kGap is the pixel space between the swatch and the grid; a press there matches no cell.
constexpr int kColumns = 8;
constexpr int kGap = 4;
// Below this height two rows of ready colours, else four.
constexpr int kFourRowsHeight = 80;

// Four rows of eight: the sixteen classic colours first, so a low unit that
// shows two rows still offers them.
constexpr formats::Colour kReady[] = {
    formats::colourOf(0, 0, 0),       formats::colourOf(128, 128, 128),
    formats::colourOf(128, 0, 0),     formats::colourOf(128, 128, 0),
    formats::colourOf(0, 128, 0),     formats::colourOf(0, 128, 128),
    formats::colourOf(0, 0, 128),     formats::colourOf(128, 0, 128),
    formats::colourOf(255, 255, 255), formats::colourOf(192, 192, 192),
    formats::colourOf(255, 0, 0),     formats::colourOf(255, 255, 0),
    formats::colourOf(0, 255, 0),     formats::colourOf(0, 255, 255),
    formats::colourOf(0, 0, 255),     formats::colourOf(255, 0, 255),
    formats::colourOf(255, 192, 192), formats::colourOf(255, 224, 192),
    formats::colourOf(255, 255, 192), formats::colourOf(192, 255, 192),
    formats::colourOf(192, 255, 255), formats::colourOf(192, 192, 255),
    formats::colourOf(255, 192, 255), formats::colourOf(224, 224, 224),
    formats::colourOf(255, 128, 64),  formats::colourOf(128, 224, 0),
    formats::colourOf(64, 192, 128),  formats::colourOf(64, 128, 255),
    formats::colourOf(128, 64, 255),  formats::colourOf(255, 128, 192),
    formats::colourOf(128, 64, 0),    formats::colourOf(64, 64, 64),
};
// Painting and picks index kReady up to readyCount(), at most four rows of kColumns, so the table
// must hold exactly that many.
static_assert(std::size(kReady) == 4 * kColumns);

QString hexName(formats::Colour colour) {
    return formats::toQColor(colour).name().toUpper();
}

}  // namespace

ColourPicker::ColourPicker(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    describe();
}

void ColourPicker::setColour(formats::Colour colour) {
    // Only the low 24 bits are kept, so a value with higher bits set is stored, compared with
    // kReady and emitted without them.
    colour_ = colour & 0xFFFFFF;
    describe();
    update();
}

void ColourPicker::pick(formats::Colour colour) {
    setColour(colour);
    emit colourChanged(colour_);
}

int ColourPicker::rows() const {
    return height() >= kFourRowsHeight ? 4 : 2;
}

int ColourPicker::readyCount() const {
    return rows() * kColumns;
}

formats::Colour ColourPicker::readyColour(int index) const {
    // An index outside the rows now shown, such as 20 on a two-row unit, yields 0.
    return index >= 0 && index < readyCount() ? kReady[index] : 0;
}

QRect ColourPicker::swatchRect() const {
    // Square when the unit is wide enough, but never wider than a quarter of it: 200×60 gives a
    // 50×60 swatch.
    return QRect(0, 0, qMin(height(), width() / 4), height());
}

QRect ColourPicker::readyRect(int index) const {
    if (index < 0 || index >= readyCount()) return {};
    const int left = swatchRect().width() + kGap;
    const int gridWidth = width() - left;
    const int row = index / kColumns;
    const int column = index % kColumns;
    // Multiplying before dividing spreads the rounding over the cells, so they tile the grid with
    // no gaps: at 200×60, left is 54, the grid is 146 wide, column 0 spans 54 to 72 and row 0 of
    // two spans 0 to 30.
    const int x0 = left + gridWidth * column / kColumns;
    const int x1 = left + gridWidth * (column + 1) / kColumns;
    const int y0 = height() * row / rows();
    const int y1 = height() * (row + 1) / rows();
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

int ColourPicker::readyAt(QPoint point) const {
    for (int i = 0; i < readyCount(); ++i)
        if (readyRect(i).contains(point)) return i;
    return -1;
}

void ColourPicker::openChooser() {
    const formats::Colour start = colour_;
    // exec() runs a nested event loop in which a colourChanged handler may delete this unit; the
    // guard stops the code from touching it afterwards.
    QPointer<ColourPicker> self(this);
    QColorDialog chooser(formats::toQColor(start), this);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    chooser.setWindowTitle(QStringLiteral("颜色"));
    // Each colour the chooser shows is picked at once, so the unit and its listeners follow the
    // dialog live.
    connect(&chooser, &QColorDialog::currentColorChanged, this,
            [this](const QColor& shown) { pick(formats::toColour(shown)); });
    const bool confirmed = chooser.exec() == QDialog::Accepted;
    if (!self) return;
    // Cancelling falls back to the starting colour, undoing the live picks; a final pick is made
    // only when this differs from what the live picks left.
    const formats::Colour last = confirmed ? formats::toColour(chooser.selectedColor()) : start;
    if (last != colour_) pick(last);
}

void ColourPicker::describe() {
    setAccessibleDescription(hexName(colour_));
}

void ColourPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame = palette().color(QPalette::Dark);
    // Inset by one pixel at the top-left and two at the bottom-right so that the 1-pixel outline
    // drawn by drawRect stays inside the rect.
    const QRect swatch = swatchRect().adjusted(1, 1, -2, -2);
    painter.fillRect(swatch, formats::toQColor(colour_));
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : frame, 1));
    painter.drawRect(swatch);
    for (int i = 0; i < readyCount(); ++i) {
        const QRect cell = readyRect(i).adjusted(1, 1, -2, -2);
        painter.fillRect(cell, formats::toQColor(kReady[i]));
        painter.setPen(frame);
        painter.drawRect(cell);
        if (kReady[i] == colour_) {
            // The ready colour in force is ringed, in a tone that shows on it.
            painter.setPen(
                QPen(qGray(formats::toQColor(colour_).rgb()) < 128 ? Qt::white : Qt::black, 2));
            painter.drawRect(cell.adjusted(2, 2, -1, -1));
        }
    }
}

void ColourPicker::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    if (swatchRect().contains(at)) {
        openChooser();
        return;
    }
    const int index = readyAt(at);
    // A press in the gap or outside every cell does nothing.
    if (index >= 0) pick(kReady[index]);
}

void ColourPicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openChooser();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool ColourPicker::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = readyAt(help->pos());
        // Over the swatch the tip is its hex name with a prompt for the chooser, over a ready cell
        // that cell's hex name, and anywhere else there is none.
        const QString tip = swatchRect().contains(help->pos())
                                ? QStringLiteral("%1  其他颜色…").arg(hexName(colour_))
                            : index >= 0 ? hexName(kReady[index])
                                         : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // The tooltip event is always consumed; an empty tip hides one left over from a former
        // spot.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace widgets
