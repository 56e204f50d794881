#pragma once
// An edit box's scroll-bar mode (0 none, 1 horizontal, 2 vertical, 3 both) and
// border style (0 none, 1 sunken, 2 raised, 3 shallow sunken, 4 single frame,
// 5 single line). A box with a horizontal bar does not wrap its lines.

class QFrame;
class QPlainTextEdit;

namespace platform {

void setScrollBarMode(QPlainTextEdit* box, int mode);
int scrollBarMode(const QPlainTextEdit* box);

void setBorderStyle(QFrame* box, int style);
int borderStyle(const QFrame* box);

}  // namespace platform
