/*
 * Maps numbered scroll-bar modes and border styles onto a QPlainTextEdit or QFrame and reads them
 * back. Border styles index a six-entry table of frame shape and line width.
 */
#include "platform/units/edit_box_modes.h"

#include <QPlainTextEdit>

namespace platform {
namespace {

struct Border {
    int shape;
    int lineWidth;
};

// By style number.
constexpr Border kBorders[] = {
    {QFrame::NoFrame, 0},
    {QFrame::WinPanel | QFrame::Sunken, 2},
    {QFrame::WinPanel | QFrame::Raised, 2},
    {QFrame::Panel | QFrame::Sunken, 1},
    {QFrame::Box | QFrame::Sunken, 1},
    {QFrame::Box | QFrame::Plain, 1},
};
constexpr int kBorderCount = int(sizeof kBorders / sizeof kBorders[0]);

}  // namespace

void setScrollBarMode(QPlainTextEdit* box, int mode) {
    // Modes outside 0 to 3 are ignored. A box still on its as-needed policies reads as mode 0, so
    // asking it for mode 0 changes nothing.
    if (mode < 0 || mode > 3 || scrollBarMode(box) == mode) return;
    // Bit 1 is the horizontal bar and bit 2 the vertical one. Mode 2 shows only the vertical bar
    // and wraps at the widget width; mode 3 shows both bars without wrapping.
    const bool horizontal = mode & 1;
    const bool vertical = mode & 2;
    box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

int scrollBarMode(const QPlainTextEdit* box) {
    return (box->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 1 : 0) |
           (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 2 : 0);
}

void setBorderStyle(QFrame* box, int style) {
    if (style < 0 || style >= kBorderCount) return;
    box->setFrameStyle(kBorders[style].shape);
    box->setLineWidth(kBorders[style].lineWidth);
    box->setMidLineWidth(0);
}

int borderStyle(const QFrame* box) {
    // Only the frame style is compared, not the line width; the result is -1 when no table entry
    // matches.
    for (int style = 0; style < kBorderCount; ++style)
        if (box->frameStyle() == kBorders[style].shape) return style;
    return -1;
}

}  // namespace platform
