#pragma once
// An edit box's scroll-bar mode (0 none, 1 horizontal, 2 vertical, 3 both) and
// border style (0 none, 1 sunken, 2 raised, 3 shallow sunken, 4 single frame,
// 5 single line), and its background colour. A box with a horizontal bar does not
// wrap its lines.

#include "formats/colour.h"

class QFrame;
class QPlainTextEdit;

namespace widgets {

void setScrollBarMode(QPlainTextEdit* box, int mode);
int scrollBarMode(const QPlainTextEdit* box);

// Nor does a box that follows its long lines while its document holds a line of
// more characters than this: the time taken to wrap a line grows with the
// square of its length (one of a million characters takes half a minute).
constexpr int kLongestWrappedLine = 10000;

// The box stops wrapping while its document holds a line longer than
// kLongestWrappedLine, and wraps again (as its mode says) once none is left;
// meanwhile such a line keeps its shaping and its view is painted as
// long_line_painter.h says. Lines are checked as they change, never by walking
// the whole text. Call again after the box is given another document.
void followLongLines(QPlainTextEdit* box);

// True when the box's document holds a line longer than kLongestWrappedLine;
// known only for a box that follows its long lines.
bool holdsLongLine(const QPlainTextEdit* box);

// The colour behind the box's text.
void setBackgroundColour(QPlainTextEdit* box, formats::Colour colour);

void setBorderStyle(QFrame* box, int style);
int borderStyle(const QFrame* box);

}  // namespace widgets
