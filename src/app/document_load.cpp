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
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "app/document_memory.h"
#include "app/document_text.h"
#include "platform/large_buffers.h"
#include "widgets/edit_box_modes.h"

namespace app::document {
namespace {

// Decoded slices waiting for the user-interface thread, at most this many.
constexpr std::size_t kSlicesAhead = 4;

// Cuts a file's bytes into slices of whole lines as they are read. A slice ends
// after the last line end (LF, or a CR not followed by LF) within its size, else
// after the first one further on. A line is never cut between slices: each piece
// added to a line lays out the whole line again, which for a line of megabytes
// costs time that grows with the square of its length.
class Slicer {
public:
    explicit Slicer(qsizetype size) : size_(std::max<qsizetype>(size, 1)) {}

    // The next slice of the bytes read so far; empty while none is whole yet.
    // atEnd: the bytes are all there is, the last line ends with them.
    QByteArrayView next(QByteArrayView bytes, bool atEnd) {
        const qsizetype n = bytes.size();
        const qsizetype limit = from_ + size_;
        if (from_ >= n || (limit >= n && !atEnd)) return {};
        qsizetype end = n;
        if (limit < n) {
            const char* p = bytes.data();
            // A CR last of the bytes so far may yet be followed by its LF.
            const auto endsLine = [p, n, atEnd](qsizetype i) {
                if (p[i] == '\n') return true;
                return p[i] == '\r' && (i + 1 < n ? p[i + 1] != '\n' : atEnd);
            };
            end = -1;
            for (qsizetype i = limit - 1; i >= from_ && end < 0; --i)
                if (endsLine(i)) end = i + 1;
            // A long line is searched once, however many pieces it is read in.
            for (qsizetype i = std::max(limit, searched_); i < n && end < 0; ++i)
                if (endsLine(i)) end = i + 1;
            if (end < 0 && !atEnd) {
                searched_ = n - 1;
                return {};
            }
            if (end < 0) end = n;
        }
        const QByteArrayView slice = bytes.sliced(from_, end - from_);
        from_ = end;
        searched_ = 0;
        return slice;
    }

    qsizetype taken() const { return from_; }

private:
    qsizetype size_;
    qsizetype from_ = 0;
    qsizetype searched_ = 0;  // no line end before here past the slice's size
};

// Documents still being let go on threads of their own.
struct LettingGo {
    std::mutex mutex;
    std::condition_variable done;
    int count = 0;
};

LettingGo& lettingGo() {
    static LettingGo state;
    return state;
}

// Characters from which a document is deleted on a thread of its own.
constexpr int kLetGoAside = 1 << 20;

// Deletes a document no one uses any more. A long one takes most of a second to
// delete, block by block: a thread of its own does it while the window goes on.
// Nothing else may still hold it, nor a cursor in it.
void letGo(QTextDocument* doc) {
    doc->setParent(nullptr);
    if (doc->characterCount() < kLetGoAside) {
        delete doc;
        return;
    }
    doc->moveToThread(nullptr);
    LettingGo& state = lettingGo();
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        ++state.count;
    }
    std::thread([doc, &state] {
        delete doc;
        const std::lock_guard<std::mutex> lock(state.mutex);
        --state.count;
        state.done.notify_all();
    }).detach();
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

// Decoded lines waiting for the user-interface thread.
struct Slice {
    Lines lines;
    qsizetype end = 0;  // file bytes read up to here
};

class Fill : public QObject {
public:
    static constexpr QLatin1StringView kName{"app::document::Fill"};

    Fill(QPlainTextEdit* editor, qint64 expectedSize, ReadBytes read, std::function<void()> done,
         std::function<void(const QString&)> failed)
        : QObject(editor),
          editor_(editor),
          read_(std::move(read)),
          done_(std::move(done)),
          failed_(std::move(failed)) {
        setObjectName(kName);
        total_ = expectedSize;
        slice_ = loadSettings().sliceBytes;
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
        worker_ = std::thread([this] { work(); });
    }

    ~Fill() override { stopWorker(); }

    bool active() const { return active_; }

    void showProgress() {
        if (!active_) return;
        progress_->bar->setValue(percentShown());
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
        handedMemory_.reset();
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
        letGo(doc_);
        doc_ = nullptr;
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
    // Worker thread: the file read, and its bytes, slice by slice as lines, as
    // they come.
    void work() {
        Slicer slicer(slice_);
        const auto cut = [this, &slicer](QByteArrayView bytes, bool atEnd) {
            for (QByteArrayView piece; !(piece = slicer.next(bytes, atEnd)).isEmpty();)
                if (!queue({splitLines(piece), slicer.taken()})) return false;
            return true;
        };
        QString failure;
        std::optional<FileBytes> file =
            read_(&failure, [&cut](QByteArrayView soFar) { return cut(soFar, false); });
        read_ = nullptr;
        const bool read = file.has_value();
        if (read) {
            // The memory the text takes is held from here by the fill itself.
            {
                const std::lock_guard<std::mutex> lock(mutex_);
                handedMemory_ = std::move(file->memory);
                readSize_ = file->bytes.size();
            }
            if (!cut(file->bytes, true)) return;
        }
        if (file) platform::releaseGradually(file->bytes);  // no longer needed
        file.reset();
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        if (!read) {
            failure_ = failure;
            failedRead_ = true;
        }
        decoded_ = true;
        post();
    }

    // Worker thread: waits for room, then queues the slice. False once stopped.
    bool queue(Slice slice) {
        std::unique_lock<std::mutex> lock(mutex_);
        room_.wait(lock, [this] { return stop_ || ready_.size() < kSlicesAhead; });
        if (stop_) return false;
        ready_.push_back(std::move(slice));
        if (ready_.size() == 1) post();
        return true;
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
        bool failed = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            posted_ = false;
            failed = failedRead_;
            if (handedMemory_) {
                memory_ = std::move(*handedMemory_);
                handedMemory_.reset();
                total_ = readSize_;
            }
            last = ready_.empty() && decoded_;
            if (!ready_.empty() && !failed) {
                slice = std::move(ready_.front());
                ready_.pop_front();
                more = !ready_.empty() || decoded_;
            }
        }
        if (failed) return fail();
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
        if (progress_->isVisible()) progress_->bar->setValue(percentShown());
        if (more) tick_.start();
    }

    int percentShown() const { return total_ > shown_ ? int(shown_ * 100 / total_) : 100; }

    // The worker has ended on a failed read: the previous document back, then
    // the read's message (its box runs events while the fill is on its way out).
    void fail() {
        const std::function<void(const QString&)> failed = std::move(failed_);
        const QString failure = failure_;
        cancel();
        if (failed) failed(failure);
    }

    void finish() {
        active_ = false;
        stopWorker();
        memory_.release();
        handedMemory_.reset();
        endFill(doc_);
        doc_->setParent(oldParent_);
        {
            const QSignalBlocker quiet(editor_);
            editor_->setReadOnly(oldReadOnly_);
            editor_->setTextCursor(QTextCursor(doc_));
        }
        oldCursor_ = QTextCursor();
        letGo(old_);
        old_ = nullptr;
        delete progress_;
        emit editor_->textChanged();
        if (oldModified_) emit editor_->modificationChanged(false);
        deleteLater();
        if (done_) done_();
    }

    QPlainTextEdit* editor_;
    ReadBytes read_;  // the worker's from the start
    std::function<void()> done_;
    std::function<void(const QString&)> failed_;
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

    platform::GrowingBuffers growing_;  // the new document's text grows slice by slice
    QTimer tick_;
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable room_;
    std::deque<Slice> ready_;
    bool stop_ = false;
    bool decoded_ = false;
    bool posted_ = false;
    bool failedRead_ = false;
    QString failure_;
    std::optional<MemoryReservation> handedMemory_;  // the worker's, until the fill takes it
    qsizetype readSize_ = 0;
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

void load(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done) {
    const qint64 size = bytes.size();
    loadFile(editor, size,
             [bytes = std::move(bytes)](QString*, const platform::ReadProgress&) mutable {
                 // The bytes are in memory already; the rest arrives with the slices.
                 const qint64 n = bytes.size();
                 MemoryReservation memory(textMemory(n, countLines(bytes)), n);
                 return std::optional<FileBytes>(
                     FileBytes{std::exchange(bytes, QByteArray()), std::move(memory)});
             },
             std::move(done), {});
}

void loadFile(QPlainTextEdit* editor, qint64 expectedSize, ReadBytes read,
              std::function<void()> done, std::function<void(const QString&)> failed) {
    cancelFill(editor);
    settleSize(editor);
    settleSize(editor->viewport());
    if (expectedSize > loadSettings().sliceBytes) {
        new Fill(editor, expectedSize, std::move(read), std::move(done), std::move(failed));
        return;
    }
    QString failure;
    std::optional<FileBytes> file = read(&failure, {});
    if (!file) {
        if (failed) failed(failure);
        return;
    }
    // Grown past one slice since it was weighed: filled as any long text.
    if (file->bytes.size() > loadSettings().sliceBytes) {
        new Fill(
            editor, file->bytes.size(),
            [file = std::make_shared<FileBytes>(std::move(*file))](QString*,
                                                                   const platform::ReadProgress&) {
                return std::optional<FileBytes>(std::move(*file));
            },
            std::move(done), std::move(failed));
        return;
    }
    setBytes(editor, file->bytes);
    if (done) done();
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

void waitForDocumentsLetGo() {
    LettingGo& state = lettingGo();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.done.wait(lock, [&state] { return state.count == 0; });
}

void waitForFill(QPlainTextEdit* editor) {
    while (isFilling(editor)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace app::document
