#include "app/document_load.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <climits>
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

// Threads of one kind still running; any thread may count and wait.
class ThreadCount {
public:
    void started() {
        const std::lock_guard<std::mutex> lock(mutex_);
        ++count_;
    }
    void ended() {
        const std::lock_guard<std::mutex> lock(mutex_);
        --count_;
        done_.notify_all();
    }
    int count() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }
    void waitForNone() {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return count_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    int count_ = 0;
};

// Documents still being let go on threads of their own.
ThreadCount& lettingGo() {
    static ThreadCount state;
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
    lettingGo().started();
    std::thread([doc] {
        delete doc;
        lettingGo().ended();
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

// Worker threads of opens, those of ended opens included.
ThreadCount& workers() {
    static ThreadCount state;
    return state;
}

// Decoded lines waiting for the user-interface thread.
struct Slice {
    Lines lines;
    qsizetype end = 0;  // file bytes read up to here
    int firstLine = 0;  // characters of its first line, which continues the last one shown
    int longest = 0;    // characters of its longest line
};

Slice makeSlice(QByteArrayView bytes, qsizetype end) {
    Slice slice{splitLines(bytes), end};
    const QString& text = slice.lines.text;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\n') continue;
        const int length = int(std::min<qsizetype>(i - from, INT_MAX));
        if (from == 0) slice.firstLine = length;
        slice.longest = std::max(slice.longest, length);
        from = i + 1;
    }
    return slice;
}

// What the worker and the fill share. The worker may outlive the fill (a read
// blocked in the file system is not waited for): once stop is set, it drops
// what it brings and posts nothing more.
struct Pipe {
    std::mutex mutex;
    std::condition_variable room;
    std::deque<Slice> ready;
    std::optional<QByteArray> whole;  // a text of one slice, shown at once
    std::optional<MemoryReservation> memory;
    QObject* receiver = nullptr;  // the fill, until it ends
    std::function<void()> wake;   // runs on the fill's thread
    qint64 size = 0;              // of the file, once known
    int attempt = 0;              // counts the reads started over
    bool stop = false;
    bool decoded = false;  // nothing more will come
    bool posted = false;
    bool failed = false;
    QString failure;

    // With the mutex held: wakes the user-interface thread, once.
    void post() {
        if (posted || stop) return;
        posted = true;
        QMetaObject::invokeMethod(receiver, wake, Qt::QueuedConnection);
    }
};

// Worker thread: the read, and its bytes cut into slices of lines. While the
// file is read, slices are cut only as long as there is room for them, so the
// read goes at the pace of the disk; the rest is cut from memory once it is in.
void work(const std::shared_ptr<Pipe>& pipe, const ReadBytes& read, qsizetype sliceBytes) {
    Slicer slicer(sliceBytes);
    const auto cut = [&pipe, &slicer](QByteArrayView bytes, bool atEnd, bool wait) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(pipe->mutex);
                if (wait)
                    pipe->room.wait(
                        lock, [&pipe] { return pipe->stop || pipe->ready.size() < kSlicesAhead; });
                if (pipe->stop) return false;
                if (pipe->ready.size() >= kSlicesAhead) return true;
            }
            const QByteArrayView piece = slicer.next(bytes, atEnd);
            if (piece.isEmpty()) return true;
            Slice slice = makeSlice(piece, slicer.taken());
            const std::lock_guard<std::mutex> lock(pipe->mutex);
            if (pipe->stop) return false;
            pipe->ready.push_back(std::move(slice));
            pipe->post();
        }
    };
    ReadContext context;
    context.progress = [&cut, &context, &pipe](QByteArrayView soFar) {
        {
            const std::lock_guard<std::mutex> lock(pipe->mutex);
            pipe->size = context.size;
        }
        return cut(soFar, false, false);
    };
    context.holdMemory = [&pipe](MemoryReservation share) {
        const std::lock_guard<std::mutex> lock(pipe->mutex);
        if (pipe->stop) return false;
        pipe->memory = std::move(share);
        return true;
    };
    context.takeMemory = [&pipe] {
        const std::lock_guard<std::mutex> lock(pipe->mutex);
        return std::exchange(pipe->memory, std::nullopt);
    };
    context.startOver = [&pipe, &slicer, sliceBytes] {
        const std::lock_guard<std::mutex> lock(pipe->mutex);
        if (pipe->stop) return false;
        pipe->ready.clear();
        ++pipe->attempt;
        pipe->post();
        slicer = Slicer(sliceBytes);
        return true;
    };
    QString failure;
    std::optional<QByteArray> bytes = read(&failure, context);
    if (!bytes) {
        const std::lock_guard<std::mutex> lock(pipe->mutex);
        pipe->failed = true;
        pipe->failure = failure;
        pipe->decoded = true;
        pipe->post();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(pipe->mutex);
        pipe->size = bytes->size();
        if (bytes->size() <= sliceBytes && slicer.taken() == 0) {
            pipe->whole = std::move(*bytes);
            pipe->decoded = true;
            pipe->post();
            return;
        }
    }
    if (!cut(*bytes, true, true)) return;
    platform::releaseGradually(*bytes);  // no longer needed
    const std::lock_guard<std::mutex> lock(pipe->mutex);
    pipe->decoded = true;
    pipe->post();
}

void startWorker(std::shared_ptr<Pipe> pipe, ReadBytes read, qsizetype sliceBytes) {
    workers().started();
    std::thread([pipe = std::move(pipe), read = std::move(read), sliceBytes]() mutable {
        work(pipe, read, sliceBytes);
        read = nullptr;  // what it holds goes before the worker counts as gone
        pipe.reset();
        workers().ended();
    }).detach();
}

// The view a long text fills while the editor keeps its previous document: it
// lies over the editor and looks as the editor does. Giving a document to an
// editor, or changing its wrapping, has Qt lay out every line of it again; the
// view spares both documents that.
QPlainTextEdit* makeView(QPlainTextEdit* editor) {
    auto* view = new QPlainTextEdit(editor);
    view->setObjectName(QStringLiteral("app::document::FillView"));
    view->setFrameStyle(editor->frameStyle());
    view->setLineWidth(editor->lineWidth());
    view->setMidLineWidth(editor->midLineWidth());
    view->setFont(editor->font());
    view->setPalette(editor->palette());
    view->viewport()->setPalette(editor->viewport()->palette());
    view->viewport()->setAutoFillBackground(editor->viewport()->autoFillBackground());
    view->viewport()->setBackgroundRole(editor->viewport()->backgroundRole());
    view->setStyleSheet(editor->styleSheet());
    view->setHorizontalScrollBarPolicy(editor->horizontalScrollBarPolicy());
    view->setVerticalScrollBarPolicy(editor->verticalScrollBarPolicy());
    view->setLineWrapMode(editor->lineWrapMode());
    view->setWordWrapMode(editor->wordWrapMode());
    view->setTabStopDistance(editor->tabStopDistance());
    view->setCursorWidth(editor->cursorWidth());
    view->setCenterOnScroll(editor->centerOnScroll());
    view->setContextMenuPolicy(editor->contextMenuPolicy());
    view->setFocusPolicy(editor->focusPolicy());
    view->setReadOnly(true);
    view->setGeometry(editor->rect());
    return view;
}

class Fill : public QObject {
public:
    static constexpr QLatin1StringView kName{"app::document::Fill"};

    Fill(QPlainTextEdit* editor, ReadBytes read, std::function<void()> done,
         std::function<void(const QString&)> failed, std::function<void(QPlainTextEdit*)> prepare)
        : QObject(editor),
          editor_(editor),
          done_(std::move(done)),
          failed_(std::move(failed)),
          prepare_(std::move(prepare)),
          pipe_(std::make_shared<Pipe>()) {
        setObjectName(kName);
        oldReadOnly_ = editor->isReadOnly();
        {
            const QSignalBlocker quiet(editor);
            editor->setReadOnly(true);
        }
        editor->installEventFilter(this);
        // A timer, not a posted call: the event loop runs it once a turn, between
        // paints and input.
        tick_.setSingleShot(true);
        tick_.setInterval(0);
        connect(&tick_, &QTimer::timeout, this, [this] { showSlice(); });
        progress_ = new FillProgress(editor, [this] { cancel(); });
        QTimer::singleShot(loadSettings().progressDelayMs, this, [this] { showProgress(); });
        pipe_->receiver = this;
        pipe_->wake = [this] { tick_.start(); };
        startWorker(pipe_, std::move(read), loadSettings().sliceBytes);
    }

    // The editor is going: its children, the view among them, go with it.
    ~Fill() override {
        if (!active_) return;
        stopWorker();
        delete view_.data();
        if (doc_) letGo(doc_);
    }

    bool active() const { return active_; }
    const QTextDocument* shown() const { return view_ ? doc_ : editor_->document(); }

    void showProgress() {
        if (!active_) return;
        progress_->bar->setValue(percentShown());
        progress_->showOver(editor_);
    }

    void refuse() {
        progress_->label->setText(QStringLiteral("文件还在打开，请稍候（Esc 取消）"));
        showProgress();
    }

    // The previous document stays as it was: the view and what it shows go.
    void cancel() {
        if (!active_) return;
        end();
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!active_) return false;
        const bool box = watched == editor_ || watched == view_;
        if (box && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        if (watched == editor_ && event->type() == QEvent::Resize) {
            if (view_) view_->setGeometry(editor_->rect());
            if (progress_->isVisible()) progress_->showOver(editor_);
        }
        // The editor's own right-button handling (its pop-up menu) goes on.
        if (view_ && watched == view_->viewport() && event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            const auto* press = static_cast<QMouseEvent*>(event);
            QMouseEvent copy(press->type(), press->position(), press->scenePosition(),
                             press->globalPosition(), press->button(), press->buttons(),
                             press->modifiers());
            QCoreApplication::sendEvent(editor_->viewport(), &copy);
            return true;
        }
        return false;
    }

private:
    void stopWorker() {
        {
            const std::lock_guard<std::mutex> lock(pipe_->mutex);
            pipe_->stop = true;
            pipe_->receiver = nullptr;
            pipe_->ready.clear();
            pipe_->memory.reset();
        }
        pipe_->room.notify_all();
    }

    // The fill is over without its text: the editor as it was.
    void end() {
        active_ = false;
        stopWorker();
        if (view_) {
            const bool focused = view_->hasFocus();
            editor_->setFocusProxy(nullptr);
            delete view_.data();
            if (focused) editor_->setFocus();
        }
        if (doc_) letGo(doc_);
        doc_ = nullptr;
        {
            const QSignalBlocker quiet(editor_);
            editor_->setReadOnly(oldReadOnly_);
        }
        delete progress_;
    }

    // An empty document to fill, set as `like` is.
    QTextDocument* newDocument(const QTextDocument* like) {
        auto* doc = new QTextDocument(this);
        doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
        doc->setDefaultFont(like->defaultFont());
        doc->setDefaultTextOption(like->defaultTextOption());
        doc->setDocumentMargin(like->documentMargin());
        beginFill(editor_, doc);
        return doc;
    }

    // The view and its document, before the first slice arrives.
    void showView() {
        doc_ = newDocument(editor_->document());
        view_ = makeView(editor_);
        settleSize(view_);
        settleSize(view_->viewport());
        view_->setDocument(doc_);
        if (prepare_) prepare_(view_);
        widgets::followLongLines(view_);
        view_->installEventFilter(this);
        view_->viewport()->installEventFilter(this);
        view_->show();
        view_->raise();
        progress_->raise();
        const bool focused = editor_->hasFocus();
        editor_->setFocusProxy(view_);
        if (focused) view_->setFocus();
    }

    // The read started over: what the view shows goes.
    void startOver() {
        if (!view_) return;
        QTextDocument* fresh = newDocument(doc_);
        view_->setDocument(fresh);
        widgets::followLongLines(view_);
        letGo(std::exchange(doc_, fresh));
        shown_ = 0;
    }

    // One slice per turn of the event loop, so the window paints between them.
    void showSlice() {
        if (!active_) return;
        Slice slice;
        std::optional<QByteArray> whole;
        bool more = false;
        bool last = false;
        bool startedOver = false;
        bool failed = false;
        QString failure;
        {
            const std::lock_guard<std::mutex> lock(pipe_->mutex);
            pipe_->posted = false;
            failed = pipe_->failed;
            failure = pipe_->failure;
            startedOver = pipe_->attempt != attempt_;
            attempt_ = pipe_->attempt;
            total_ = pipe_->size;
            whole = std::exchange(pipe_->whole, std::nullopt);
            last = pipe_->ready.empty() && pipe_->decoded;
            if (!pipe_->ready.empty()) {
                slice = std::move(pipe_->ready.front());
                pipe_->ready.pop_front();
                more = !pipe_->ready.empty() || pipe_->decoded;
            }
        }
        if (failed) return fail(failure);
        if (whole) return finishAtOnce(*whole);
        if (startedOver) startOver();
        if (last) return finish();
        if (slice.end == 0) return;
        pipe_->room.notify_all();
        show(slice);
        if (more) tick_.start();
    }

    void show(const Slice& slice) {
        if (!view_) showView();
        // A line too long to wrap stops the wrapping before it arrives: once in,
        // it would be laid out wrapped, then again unwrapped.
        const int joined = doc_->lastBlock().length() - 1 + slice.firstLine;
        if (std::max(slice.longest, joined) > widgets::kLongestWrappedLine &&
            view_->lineWrapMode() != QPlainTextEdit::NoWrap)
            view_->setLineWrapMode(QPlainTextEdit::NoWrap);
        {
            // Text added below the view needs no repaint, only the scroll bar's range:
            // the layout's own signals would repaint the whole view for each slice.
            const QScrollBar* bar = view_->verticalScrollBar();
            const bool inView = bar->value() + bar->pageStep() >= bar->maximum();
            QAbstractTextDocumentLayout* layout = doc_->documentLayout();
            const QSignalBlocker quiet(view_);
            {
                const QSignalBlocker unseen(layout);
                appendLines(doc_, slice.lines);
            }
            emit layout->documentSizeChanged(layout->documentSize());
            if (inView) view_->viewport()->update();
            if (shown_ == 0) view_->setTextCursor(QTextCursor(doc_));  // the top in view
        }
        shown_ = slice.end;
        {
            const std::lock_guard<std::mutex> lock(pipe_->mutex);
            if (pipe_->memory && total_ > 0) pipe_->memory->setArrived(double(shown_) / double(total_));
        }
        if (progress_->isVisible()) progress_->bar->setValue(percentShown());
    }

    int percentShown() const { return total_ > shown_ ? int(shown_ * 100 / total_) : 100; }

    // The read failed: the editor as it was, then the read's message (its box
    // runs events while the fill is on its way out).
    void fail(const QString& failure) {
        const std::function<void(const QString&)> failed = std::move(failed_);
        cancel();
        if (failed && !failure.isEmpty()) failed(failure);
    }

    // A text of one slice goes into the editor's own document at once.
    void finishAtOnce(const QByteArray& bytes) {
        end();
        setBytes(editor_, bytes);
        deleteLater();
        if (done_) done_();
    }

    // The editor takes the view's document, scroll bars and wrapping. Qt lays a
    // document out again when it is given to an editor of another width than its
    // view's, or when the wrapping changes: an empty stand-in takes those changes.
    void finish() {
        if (!view_) showView();
        active_ = false;
        stopWorker();
        endFill(doc_);
        QTextDocument* old = editor_->document();
        QObject* oldParent = old->parent();
        const bool oldModified = old->isModified();
        // The editor deletes a document it owns when it is given another.
        old->setParent(this);
        QTextDocument* standIn = nullptr;
        {
            const QSignalBlocker quiet(editor_);
            const bool sameShape =
                editor_->horizontalScrollBarPolicy() == view_->horizontalScrollBarPolicy() &&
                editor_->verticalScrollBarPolicy() == view_->verticalScrollBarPolicy() &&
                editor_->lineWrapMode() == view_->lineWrapMode() &&
                editor_->viewport()->width() == view_->viewport()->width();
            if (!sameShape) {
                standIn = new QTextDocument(this);
                standIn->setDocumentLayout(new QPlainTextDocumentLayout(standIn));
                editor_->setDocument(standIn);
                editor_->setHorizontalScrollBarPolicy(view_->horizontalScrollBarPolicy());
                editor_->setVerticalScrollBarPolicy(view_->verticalScrollBarPolicy());
                editor_->setLineWrapMode(view_->lineWrapMode());
            }
            editor_->setDocument(doc_);
            doc_->setParent(oldParent);
            editor_->setReadOnly(oldReadOnly_);
            widgets::followLongLines(editor_);
            QTextCursor cursor(doc_);
            cursor.setPosition(view_->textCursor().position());
            editor_->setTextCursor(cursor);
            editor_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->value());
            editor_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
        }
        const bool focused = view_->hasFocus();
        editor_->setFocusProxy(nullptr);
        delete view_.data();
        if (focused) editor_->setFocus();
        doc_ = nullptr;
        letGo(old);
        if (standIn) letGo(standIn);
        delete progress_;
        emit editor_->textChanged();
        if (oldModified) emit editor_->modificationChanged(false);
        deleteLater();
        if (done_) done_();
    }

    QPlainTextEdit* editor_;
    std::function<void()> done_;
    std::function<void(const QString&)> failed_;
    std::function<void(QPlainTextEdit*)> prepare_;
    std::shared_ptr<Pipe> pipe_;
    qsizetype total_ = 0;
    qsizetype shown_ = 0;
    int attempt_ = 0;
    bool active_ = true;
    bool oldReadOnly_ = false;

    QPointer<QPlainTextEdit> view_;
    QTextDocument* doc_ = nullptr;  // the view's, the fill's own until it is in
    FillProgress* progress_ = nullptr;

    platform::GrowingBuffers growing_;  // the new document's text grows slice by slice
    QTimer tick_;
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
    if (bytes.size() <= loadSettings().sliceBytes) {
        cancelFill(editor);
        setBytes(editor, bytes);
        if (done) done();
        return;
    }
    loadFile(
        editor,
        [bytes = std::move(bytes)](QString*, ReadContext& context) mutable {
            // The bytes are in memory already; the rest arrives with the slices.
            const qint64 n = bytes.size();
            if (!context.holdMemory(MemoryReservation(textMemory(n, weighLines(bytes)), n)))
                return std::optional<QByteArray>();
            return std::optional<QByteArray>(std::exchange(bytes, QByteArray()));
        },
        std::move(done), {});
}

void loadFile(QPlainTextEdit* editor, ReadBytes read, std::function<void()> done,
              std::function<void(const QString&)> failed,
              std::function<void(QPlainTextEdit*)> prepare) {
    cancelFill(editor);
    settleSize(editor);
    settleSize(editor->viewport());
    new Fill(editor, std::move(read), std::move(done), std::move(failed), std::move(prepare));
}

bool isFilling(const QPlainTextEdit* editor) {
    return runningFill(editor) != nullptr;
}

const QTextDocument* shownDocument(const QPlainTextEdit* editor) {
    const Fill* fill = runningFill(editor);
    return fill ? fill->shown() : editor->document();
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
    lettingGo().waitForNone();
}

int readsRunning() {
    return workers().count();
}

void waitForReadsToEnd() {
    workers().waitForNone();
}

void waitForFill(QPlainTextEdit* editor) {
    while (isFilling(editor)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace app::document
