#include "widgets/long_line_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "widgets/edit_box_modes.h"

namespace widgets {
namespace {

// Characters drawn beyond each side of the view, for glyphs whose ink reaches in.
constexpr int kCharactersAround = 8;

bool isLong(const QTextBlock& block) {
    return block.length() - 1 > kLongestWrappedLine;
}

// True when the text may put characters right to left, so that a character's
// place in the line no longer follows its position.
bool mayRunRightToLeft(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            case QChar::DirFSI:
                return true;
            default:
                break;
        }
    }
    return false;
}

// The first position of the line, from `from` on, whose character starts at x
// or right of it; the line's end when none does. A position too far for the
// layout to place (its x no longer fits and comes out below zero) counts as
// right of any x. Each look costs as much as the text before it: steps that
// double from `from`, then halving, keep a view near the start cheap.
int firstPositionFrom(const QTextLine& line, int from, qreal x) {
    const int end = line.textStart() + line.textLength();
    const auto leftOfX = [&line, x](int position) {
        const qreal at = line.cursorToX(position);
        return at >= 0 && at < x;
    };
    int low = from;
    int high = from;
    for (int step = 1; high < end && leftOfX(high); step *= 2) {
        low = high + 1;
        high = std::min(end, high + step);
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (leftOfX(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

// What the editor keeps protected: where its text is drawn from, its top
// block and what its paint needs.
class ProtectedView : public QPlainTextEdit {
public:
    static QPointF offsetOf(const QPlainTextEdit* box) {
        return (box->*&ProtectedView::contentOffset)();
    }
    static QTextBlock topBlockOf(const QPlainTextEdit* box) {
        return (box->*&ProtectedView::firstVisibleBlock)();
    }
    static QAbstractTextDocumentLayout::PaintContext contextOf(const QPlainTextEdit* box) {
        return (box->*&ProtectedView::getPaintContext)();
    }
};

// Paints the view as the editor's own paint does (blocks, their text and the
// caret), but draws a long line's glyphs only within the view.
class LongLinePainter : public QObject {
public:
    static constexpr QLatin1StringView kName{"widgets::LongLinePainter"};

    explicit LongLinePainter(QPlainTextEdit* box) : QObject(box), box_(box) {
        setObjectName(kName);
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Paint && watched == box_->viewport() &&
               holdsLongLine(box_) && paint(static_cast<QPaintEvent*>(event)->rect());
    }

private:
    // A long line's glyphs within the view's span, in its layout's coordinates.
    struct Shown {
        bool known = false;
        qreal left = 0, right = 0;
        QList<QGlyphRun> runs;
    };

    // False when the view holds what is left to Qt's own paint.
    bool paint(QRect area) {
        QWidget* viewport = box_->viewport();
        QTextDocument* doc = box_->document();
        QAbstractTextDocumentLayout* documentLayout = doc->documentLayout();
        const QAbstractTextDocumentLayout::PaintContext context = ProtectedView::contextOf(box_);
        // Selections (the overwrite caret is one too) and the background below
        // the text are left to Qt.
        if (!context.selections.isEmpty() || box_->overwriteMode() || box_->backgroundVisible())
            return false;
        struct Place {
            QTextBlock block;
            QPointF offset;
        };
        QList<Place> places;
        bool longLine = false;
        follow(doc);
        const QPointF top = ProtectedView::offsetOf(box_);
        QPointF offset = top;
        for (QTextBlock block = ProtectedView::topBlockOf(box_); block.isValid();
             block = block.next()) {
            const QRectF r = documentLayout->blockBoundingRect(block).translated(offset);
            if (!block.isVisible()) {
                offset.ry() += r.height();
                continue;
            }
            if (r.bottom() >= area.top() && r.top() <= area.bottom()) {
                if (block.blockFormat().background() != Qt::NoBrush ||
                    !block.layout()->preeditAreaText().isEmpty())
                    return false;
                if (isLong(block) && !leftToRight(block)) return false;
                longLine = longLine || isLong(block);
                places.append({block, offset});
            }
            offset.ry() += r.height();
            if (offset.y() > viewport->height()) break;
        }
        if (!longLine) return false;

        QPainter painter(viewport);
        painter.setBrushOrigin(top);
        // The right margin stays clear, as the editor keeps it.
        const int maxX = int(
            top.x() + std::max(qreal(viewport->width()), documentLayout->documentSize().width()) -
            doc->documentMargin() + box_->cursorWidth());
        area.setRight(std::min(area.right(), maxX));
        painter.setClipRect(area);
        painter.setPen(context.palette.text().color());
        const bool caret =
            !box_->isReadOnly() || (box_->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        for (const Place& place : places) {
            QTextLayout* layout = place.block.layout();
            if (isLong(place.block))
                drawInView(painter, layout, place.offset);
            else
                layout->draw(&painter, place.offset, {}, area);
            const int at = context.cursorPosition - place.block.position();
            if (caret && at >= 0 && at < place.block.length())
                layout->drawCursor(&painter, place.offset, at, box_->cursorWidth());
        }
        return true;
    }

    void drawInView(QPainter& painter, const QTextLayout* layout, QPointF offset) {
        const QPointF origin = offset + layout->position();
        const qreal left = -origin.x();
        const qreal right = left + box_->viewport()->width();
        Shown& shown = shown_[layout];
        if (!shown.known || shown.left != left || shown.right != right) {
            shown = {true, left, right, {}};
            // Not xToCursor: it takes a line too wide for the layout's numbers to
            // end left of any x.
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int start = line.textStart();
                const int end = start + line.textLength();
                const int first = firstPositionFrom(line, start, left);
                const int last = firstPositionFrom(line, first, right);
                const int from = std::max(start, first - 1 - kCharactersAround);
                const int to = std::min(end, last + kCharactersAround);
                if (to > from) shown.runs += line.glyphRuns(from, to - from);
            }
        }
        for (const QGlyphRun& run : shown.runs) painter.drawGlyphRun(origin, run);
    }

    bool leftToRight(const QTextBlock& block) {
        const QTextLayout* layout = block.layout();
        const auto known = leftToRight_.constFind(layout);
        if (known != leftToRight_.constEnd()) return *known;
        return leftToRight_[layout] = !mayRunRightToLeft(block.text());
    }

    // What is known of the long lines is let go when the text or its layout
    // changes. A document no longer shown may be being deleted elsewhere: it is
    // never touched again, its connections go with it.
    void follow(QTextDocument* doc) {
        if (doc == doc_) return;
        doc_ = doc;
        forget();
        const auto forgetFor = [this, doc = QPointer<QTextDocument>(doc)] {
            if (doc == doc_) forget();
        };
        connect(doc, &QTextDocument::contentsChange, this, forgetFor);
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        connect(layout, &QAbstractTextDocumentLayout::update, this, forgetFor);
        connect(layout, &QAbstractTextDocumentLayout::updateBlock, this, forgetFor);
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, forgetFor);
    }

    void forget() {
        shown_.clear();
        leftToRight_.clear();
    }

    QPlainTextEdit* box_;
    QPointer<QTextDocument> doc_;
    QHash<const QTextLayout*, Shown> shown_;
    QHash<const QTextLayout*, bool> leftToRight_;
};

}  // namespace

void paintLongLinesInView(QPlainTextEdit* box) {
    if (!box->findChild<QObject*>(LongLinePainter::kName, Qt::FindDirectChildrenOnly))
        new LongLinePainter(box);
}

}  // namespace widgets
