#include "app/document_load.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app/document_memory.h"
#include "app/document_text.h"
#include "widgets/edit_box_modes.h"

namespace app::document {
namespace {

// Decoded slices waiting for the user-interface thread, at most this many.
constexpr std::size_t kSlicesAhead = 4;

// The end of the slice that starts at from: after the last line end (LF, or a
// CR not followed by LF) within size bytes, else after the first one further
// on. A line is never cut between slices: each piece added to a line lays out
// the whole line again, which for a line of megabytes costs time that grows with
// the square of its length.
qsizetype sliceEnd(const QByteArray& bytes, qsizetype from, qsizetype size) {
    const qsizetype n = bytes.size();
    const qsizetype limit = std::min(n, from + std::max<qsizetype>(size, 1));
    if (limit == n) return n;
    const char* p = bytes.constData();
    const auto endsLine = [p, n](qsizetype i) {
        return p[i] == '\n' || (p[i] == '\r' && (i + 1 == n || p[i + 1] != '\n'));
    };
    for (qsizetype i = limit - 1; i >= from; --i)
        if (endsLine(i)) return i + 1;
    for (qsizetype i = limit; i < n; ++i)
        if (endsLine(i)) return i + 1;
    return n;
}

// A unit on a page never shown has its size still to come, and the viewport's
// first resize lays out every line of the text again, each line keeping a layout
// of its own: hundreds of megabytes for a long file. Delivering the sizes before
// the text arrives costs nothing.
void settleSize(QWidget* unit) {
    unit->ensurePolished();
    if (!unit->testAttribute(Qt::WA_PendingResizeEvent)) return;
    QResizeEvent resize(unit->size(), QSize());
    QCoreApplication::sendEvent(unit, &resize);
    unit->setAttribute(Qt::WA_PendingResizeEvent, false);
}

// The strip along the editor's foot while a fill runs.
class FillProgress : public QFrame {
public:
    FillProgress(QPlainTextEdit* editor, const std::function<void()>& cancel) : QFrame(editor) {
        setObjectName(QStringLiteral("app::document::FillProgress"));
        setFrameShape(QFrame::StyledPanel);
        setAutoFillBackground(true);
        label = new QLabel(QStringLiteral("正在打开文件……"), this);
        bar = new QProgressBar(this);
        bar->setRange(0, 100);
        cancelButton = new QPushButton(QStringLiteral("取消"), this);
        cancelButton->setFocusPolicy(Qt::NoFocus);
        connect(cancelButton, &QPushButton::clicked, this, cancel);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(6, 2, 6, 2);
        row->addWidget(label);
        row->addWidget(bar, 1);
        row->addWidget(cancelButton);
        hide();
    }

    void showOver(QWidget* editor) {
        const int h = sizeHint().height();
        setGeometry(0, std::max(0, editor->height() - h), editor->width(), h);
        show();
        raise();
    }

    QLabel* label;
    QProgressBar* bar;
    QPushButton* cancelButton;
};

class Fill : public QObject {
public:
    static constexpr QLatin1StringView kName{"app::document::Fill"};

    Fill(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done,
         std::optional<MemoryReservation> memory)
        : QObject(editor), editor_(editor), bytes_(std::move(bytes)), done_(std::move(done)) {
        setObjectName(kName);
        total_ = bytes_.size();
        slice_ = loadSettings().sliceBytes;
        // The file's bytes are in memory already; the rest arrives with the slices.
        memory_ = memory ? std::move(*memory)
                         : MemoryReservation(textMemory(total_, countLines(bytes_)), total_);
        old_ = editor->document();
        oldParent_ = old_->parent();
        oldCursor_ = editor->textCursor();
        oldModified_ = old_->isModified();
        oldReadOnly_ = editor->isReadOnly();
        oldScroll_ = {editor->horizontalScrollBar()->value(), editor->verticalScrollBar()->value()};
        oldPolicies_ = {editor->horizontalScrollBarPolicy(), editor->verticalScrollBarPolicy()};
        oldWrap_ = editor->lineWrapMode();

        // The editor may delete a document it owns when it is given another.
        old_->setParent(this);
        doc_ = new QTextDocument(this);
        doc_->setDocumentLayout(new QPlainTextDocumentLayout(doc_));
        doc_->setDefaultFont(old_->defaultFont());
        doc_->setDefaultTextOption(old_->defaultTextOption());
        doc_->setDocumentMargin(old_->documentMargin());
        beginFill(editor, doc_);
        {
            const QSignalBlocker quiet(editor);
            editor->setDocument(doc_);
            editor->setReadOnly(true);
            widgets::followLongLines(editor);
        }
        editor->installEventFilter(this);
        // A timer, not a posted call: the event loop runs it once a turn, between
        // paints and input.
        tick_.setSingleShot(true);
        tick_.setInterval(0);
        connect(&tick_, &QTimer::timeout, this, [this] { showSlice(); });
        progress_ = new FillProgress(editor, [this] { cancel(); });
        QTimer::singleShot(loadSettings().progressDelayMs, this, [this] { showProgress(); });
        worker_ = std::thread([this] { decode(); });
    }

    ~Fill() override { stopWorker(); }

    bool active() const { return active_; }

    void showProgress() {
        if (!active_) return;
        progress_->bar->setValue(total_ ? int(shown_ * 100 / total_) : 100);
        progress_->showOver(editor_);
    }

    void refuse() {
        progress_->label->setText(QStringLiteral("文件还在打开，请稍候（Esc 取消）"));
        showProgress();
    }

    // Back to the previous document, as it was.
    void cancel() {
        if (!active_) return;
        active_ = false;
        stopWorker();
        memory_.release();
        {
            const QSignalBlocker quiet(editor_);
            // The previous text may hold a line too long to wrap: given back under
            // the fill's wrapping, its last lines would be laid out wrapped at once.
            editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
            editor_->setDocument(old_);
            old_->setParent(oldParent_);
            editor_->setReadOnly(oldReadOnly_);
            editor_->setHorizontalScrollBarPolicy(oldPolicies_.first);
            editor_->setVerticalScrollBarPolicy(oldPolicies_.second);
            editor_->setLineWrapMode(oldWrap_);
            widgets::followLongLines(editor_);
            editor_->setTextCursor(oldCursor_);
            editor_->horizontalScrollBar()->setValue(oldScroll_.first);
            editor_->verticalScrollBar()->setValue(oldScroll_.second);
        }
        delete progress_;
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (active_ && watched == editor_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        if (active_ && watched == editor_ && event->type() == QEvent::Resize &&
            progress_->isVisible())
            progress_->showOver(editor_);
        return false;
    }

private:
    // Worker thread: the bytes, slice by slice, as lines.
    void decode() {
        for (qsizetype from = 0; from < total_;) {
            const qsizetype to = sliceEnd(bytes_, from, slice_);
            Lines lines = splitLines(QByteArrayView(bytes_.constData() + from, to - from));
            from = to;
            std::unique_lock<std::mutex> lock(mutex_);
            room_.wait(lock, [this] { return stop_ || ready_.size() < kSlicesAhead; });
            if (stop_) return;
            ready_.push_back({std::move(lines), to});
            if (ready_.size() == 1) post();
        }
        bytes_ = QByteArray();  // the file's bytes are no longer needed
        std::lock_guard<std::mutex> lock(mutex_);
        decoded_ = true;
        post();
    }

    // Called with the mutex held: wakes the user-interface thread, once.
    void post() {
        if (posted_) return;
        posted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { tick_.start(); }, Qt::QueuedConnection);
    }

    void stopWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        room_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    // One slice per turn of the event loop, so the window paints between them.
    void showSlice() {
        if (!active_) return;
        Slice slice;
        bool more = false;
        bool last = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            posted_ = false;
            last = ready_.empty() && decoded_;
            if (!ready_.empty()) {
                slice = std::move(ready_.front());
                ready_.pop_front();
                more = !ready_.empty() || decoded_;
            }
        }
        if (last) finish();
        if (slice.end == 0) return;
        room_.notify_all();
        {
            // Text added below the view needs no repaint, only the scroll bar's range:
            // the layout's own signals would repaint the whole view for each slice.
            const QScrollBar* bar = editor_->verticalScrollBar();
            const bool inView = bar->value() + bar->pageStep() >= bar->maximum();
            QAbstractTextDocumentLayout* layout = doc_->documentLayout();
            const QSignalBlocker quiet(editor_);
            {
                const QSignalBlocker unseen(layout);
                appendLines(doc_, slice.lines);
            }
            emit layout->documentSizeChanged(layout->documentSize());
            if (inView) editor_->viewport()->update();
            if (shown_ == 0) editor_->setTextCursor(QTextCursor(doc_));  // the top in view
        }
        shown_ = slice.end;
        memory_.setArrived(double(shown_) / double(total_));
        if (progress_->isVisible()) progress_->bar->setValue(int(shown_ * 100 / total_));
        if (more) tick_.start();
    }

    void finish() {
        active_ = false;
        stopWorker();
        memory_.release();
        endFill(doc_);
        doc_->setParent(oldParent_);
        {
            const QSignalBlocker quiet(editor_);
            editor_->setReadOnly(oldReadOnly_);
            editor_->setTextCursor(QTextCursor(doc_));
        }
        delete old_;
        delete progress_;
        emit editor_->textChanged();
        if (oldModified_) emit editor_->modificationChanged(false);
        deleteLater();
        if (done_) done_();
    }

    struct Slice {
        Lines lines;
        qsizetype end = 0;  // file bytes read up to here
    };

    QPlainTextEdit* editor_;
    QByteArray bytes_;  // the worker's from the start
    std::function<void()> done_;
    qsizetype total_ = 0;
    qsizetype slice_ = 0;
    qsizetype shown_ = 0;
    bool active_ = true;
    MemoryReservation memory_;  // given back when the fill ends or its editor goes

    QTextDocument* old_ = nullptr;
    QObject* oldParent_ = nullptr;
    QTextCursor oldCursor_;
    bool oldModified_ = false;
    bool oldReadOnly_ = false;
    std::pair<int, int> oldScroll_;
    std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy> oldPolicies_;
    QPlainTextEdit::LineWrapMode oldWrap_ = QPlainTextEdit::WidgetWidth;

    QTextDocument* doc_ = nullptr;
    FillProgress* progress_ = nullptr;

    QTimer tick_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable room_;
    std::deque<Slice> ready_;
    bool stop_ = false;
    bool decoded_ = false;
    bool posted_ = false;
};

Fill* runningFill(const QPlainTextEdit* editor) {
    for (QObject* child : editor->findChildren<QObject*>(Fill::kName, Qt::FindDirectChildrenOnly))
        if (auto* fill = static_cast<Fill*>(child); fill->active()) return fill;
    return nullptr;
}

}  // namespace

LoadSettings& loadSettings() {
    static LoadSettings settings;
    return settings;
}

void load(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done,
          std::optional<MemoryReservation> memory) {
    cancelFill(editor);
    settleSize(editor);
    settleSize(editor->viewport());
    if (bytes.size() <= loadSettings().sliceBytes) {
        setBytes(editor, bytes);
        if (done) done();
        return;
    }
    new Fill(editor, std::move(bytes), std::move(done), std::move(memory));
}

bool isFilling(const QPlainTextEdit* editor) {
    return runningFill(editor) != nullptr;
}

bool refuseWhileFilling(QPlainTextEdit* editor) {
    Fill* fill = runningFill(editor);
    if (fill) fill->refuse();
    return fill != nullptr;
}

void cancelFill(QPlainTextEdit* editor) {
    if (Fill* fill = runningFill(editor)) fill->cancel();
}

void waitForFill(QPlainTextEdit* editor) {
    while (isFilling(editor)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace app::document
