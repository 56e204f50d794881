#include "widgets/edit_box_modes.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "widgets/long_line_painter.h"

namespace widgets {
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

// Rides on a block longer than the bound. The document's count of such blocks
// lives as long as any of them: a removed block takes its mark with it, even
// while the document itself is being destroyed.
class LongLineMark : public QTextBlockUserData {
public:
    explicit LongLineMark(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~LongLineMark() override { --*count_; }

private:
    std::shared_ptr<int> count_;
};

// A document's marked blocks, kept right from the range of every change.
class LongLines : public QObject {
public:
    static LongLines* of(const QTextDocument* doc) {
        return static_cast<LongLines*>(doc->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
    }

    static LongLines* watch(QTextDocument* doc) {
        LongLines* lines = of(doc);
        return lines ? lines : new LongLines(doc);
    }

    int count() const { return *count_; }

private:
    static constexpr QLatin1StringView kName{"platform::LongLines"};

    explicit LongLines(QTextDocument* doc) : QObject(doc), doc_(doc) {
        setObjectName(kName);
        mark(doc->firstBlock(), doc->lastBlock());
        connect(doc, &QTextDocument::contentsChange, this, [this](int position, int, int added) {
            QTextBlock last = doc_->findBlock(position + added);
            if (!last.isValid()) last = doc_->lastBlock();
            mark(doc_->findBlock(position), last);
        });
    }

    // A long line also keeps its shaping: Qt lets a layout's glyphs go after each
    // layout and paint, and shapes the whole line again for the next paint of
    // the caret.
    void mark(QTextBlock block, const QTextBlock& last) {
        for (; block.isValid(); block = block.next()) {
            const bool isLong = block.length() - 1 > kLongestWrappedLine;
            const bool marked = dynamic_cast<LongLineMark*>(block.userData()) != nullptr;
            if (isLong != marked) {
                block.setUserData(isLong ? new LongLineMark(count_) : nullptr);
                block.layout()->setCacheEnabled(isLong);
            }
            if (block == last) break;
        }
    }

    QTextDocument* doc_;
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

// Wrapping as the scroll bars and the long lines say. Setting the mode it
// already has costs nothing.
void applyWrap(QPlainTextEdit* box) {
    const bool wrap =
        box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn && !holdsLongLine(box);
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

// Keeps a box's wrapping in step with its document's long lines. A change is
// announced before the document is laid out again, so a long line arriving is
// never laid out wrapped.
class WrapFollower : public QObject {
public:
    static WrapFollower* of(QPlainTextEdit* box) {
        auto* follower =
            static_cast<WrapFollower*>(box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return follower ? follower : new WrapFollower(box);
    }

    void follow() {
        disconnect(connection_);
        QTextDocument* doc = box_->document();
        LongLines::watch(doc);  // counts first: its handler is connected before ours
        connection_ = connect(doc, &QTextDocument::contentsChange, this, [this] {
            if (box_) applyWrap(box_);
        });
        applyWrap(box_);
    }

private:
    static constexpr QLatin1StringView kName{"platform::WrapFollower"};

    explicit WrapFollower(QPlainTextEdit* box) : QObject(box), box_(box) { setObjectName(kName); }

    QPointer<QPlainTextEdit> box_;
    QMetaObject::Connection connection_;
};

}  // namespace

void setScrollBarMode(QPlainTextEdit* box, int mode) {
    if (mode < 0 || mode > 3 || scrollBarMode(box) == mode) return;
    const bool horizontal = mode & 1;
    const bool vertical = mode & 2;
    box->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    applyWrap(box);
}

int scrollBarMode(const QPlainTextEdit* box) {
    return (box->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 1 : 0) |
           (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 2 : 0);
}

void followLongLines(QPlainTextEdit* box) {
    WrapFollower::of(box)->follow();
    paintLongLinesInView(box);
}

bool holdsLongLine(const QPlainTextEdit* box) {
    const LongLines* lines = LongLines::of(box->document());
    return lines && lines->count() > 0;
}

void setBackgroundColour(QPlainTextEdit* box, formats::Colour colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, formats::toQColor(colour));
    box->setPalette(palette);
}

void setBorderStyle(QFrame* box, int style) {
    if (style < 0 || style >= kBorderCount) return;
    box->setFrameStyle(kBorders[style].shape);
    box->setLineWidth(kBorders[style].lineWidth);
    box->setMidLineWidth(0);
}

int borderStyle(const QFrame* box) {
    for (int style = 0; style < kBorderCount; ++style)
        if (box->frameStyle() == kBorders[style].shape) return style;
    return -1;
}

}  // namespace widgets
