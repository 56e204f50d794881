#pragma once
// Painting a view that shows part of a line too long to wrap. Qt draws every
// glyph of a line whose any part is to be repainted, the caret's blinking
// included: for a line of megabytes that is a tenth of a second each time.

class QPlainTextEdit;

namespace widgets {

// From now on the box's view draws, of a line longer than kLongestWrappedLine,
// only the glyphs within the view, and keeps them while the line and the view
// stay as they are. A view showing a selection, or no such line, is painted by
// Qt as before. Installing it twice changes nothing.
void paintLongLinesInView(QPlainTextEdit* box);

}  // namespace widgets
