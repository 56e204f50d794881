// Opening and saving large GBK documents, and keystrokes in a 40 MB document,
// each next to a bare baseline: a plain editor given the text by setPlainText.
// The opens and the memory are those of the real main window's open command.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/document_load.h"
#include "app/document_text.h"
#include "app/main_window.h"
#include "bench_files.h"
#include "formats/gbk.h"
#include "platform/fonts.h"
#include "platform/linux_platform.h"
#include "resources/resources.h"
#include "widgets/edit_box_modes.h"

namespace {

using bench::benchFile;
using bench::statusKilobytes;

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void openBaseline(QPlainTextEdit& editor, const QString& path) {
    QStringDecoder decoder("GBK");
    editor.setPlainText(decoder.decode(readAll(path)));
    QApplication::processEvents();
}

void openOurs(QPlainTextEdit& editor, const QString& path) {
    app::document::setBytes(&editor, platform::LinuxFiles().readFile(path).value_or(QByteArray()));
    QApplication::processEvents();
}

void runOpen(benchmark::State& state, void (*open)(QPlainTextEdit&, const QString&)) {
    const QString path = benchFile(state.range(0), state.range(1));
    for (auto _ : state) {
        QPlainTextEdit editor;
        editor.resize(780, 584);
        editor.show();
        open(editor, path);
        state.PauseTiming();
        editor.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

void BM_OpenBaseline(benchmark::State& state) {
    runOpen(state, openBaseline);
}
void BM_Open(benchmark::State& state) {
    runOpen(state, openOurs);
}

void runSave(benchmark::State& state, bool ours) {
    const QString path = benchFile(state.range(0), state.range(1));
    const QString out = path + QStringLiteral(".saved");
    QPlainTextEdit editor;
    openOurs(editor, path);
    for (auto _ : state) {
        if (ours) {
            platform::LinuxFiles().writeFile(out, app::document::bytes(&editor));
        } else {
            QStringEncoder encoder("GBK");
            QFile f(out);
            f.open(QIODevice::WriteOnly);
            f.write(encoder.encode(editor.toPlainText()));
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    QFile::remove(out);
}

void BM_SaveBaseline(benchmark::State& state) {
    runSave(state, false);
}
void BM_Save(benchmark::State& state) {
    runSave(state, true);
}

// The Linux services, but every file dialog chooses the file set here and says
// when it was chosen.
class BenchDialogs : public platform::LinuxDialogs {
public:
    bool showFileDialog(platform::FileDialogRequest& request, QWidget*) override {
        request.fileName = chosen;
        clock.start();
        return true;
    }
    QString chosen;
    QElapsedTimer clock;  // since the choice
};

BenchDialogs& benchDialogs() {
    static BenchDialogs dialogs;
    return dialogs;
}

// The longest time between two turns of the event loop while it is watched.
class LoopGaps : public QObject {
public:
    LoopGaps() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        connect(&timer_, &QTimer::timeout, this, [this] { turn(); });
        timer_.start();
        last_.start();
    }
    double longestMs() {
        turn();
        return longest_ / 1e6;
    }

private:
    void turn() {
        longest_ = std::max(longest_, last_.nsecsElapsed());
        last_.start();
    }
    QTimer timer_;
    QElapsedTimer last_;
    qint64 longest_ = 0;
};

// Records when the editor's place first paints text: its own viewport, or that of
// the view a long text fills.
class FirstPaint : public QObject {
public:
    FirstPaint(QPlainTextEdit* editor, const QElapsedTimer& clock)
        : editor_(editor), clock_(clock) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || ms >= 0) return false;
        auto* box = qobject_cast<QPlainTextEdit*>(watched->parent());
        const bool ours = box == editor_ || (box && box->parent() == editor_);
        if (ours && watched == box->viewport() && !box->document()->isEmpty())
            ms = clock_.nsecsElapsed() / 1e6;
        return false;
    }
    double ms = -1;

private:
    QPlainTextEdit* editor_;
    const QElapsedTimer& clock_;
};

// The main window's editor as a plain editor: same size, font, wrapping and
// scroll bars, none of the window's handlers or watchers.
void makeBare(QPlainTextEdit& bare, const QPlainTextEdit* like) {
    bare.setFont(like->font());
    bare.setLineWrapMode(like->lineWrapMode());
    bare.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bare.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bare.resize(like->size());
    bare.show();
    QApplication::processEvents();
}

// Reads and decodes the file, then setPlainText; times it as one call blocks.
double openBare(QPlainTextEdit& bare, const QString& path, double* firstPaintMs) {
    QElapsedTimer clock;
    clock.start();
    FirstPaint paint(&bare, clock);
    bare.setPlainText(formats::gbk::decode(readAll(path)));
    QApplication::processEvents();
    *firstPaintMs = paint.ms;
    return clock.nsecsElapsed() / 1e6;
}

// The open command of the main window on the file, until the whole text is in;
// or, with history set, its history item on the file already open (the text is
// read again). Timed from the choice: the file dialog's, or the item's.
struct OpenFigures {
    double firstPaintMs = 0, loadedMs = 0, longestBlockMs = 0;
};
OpenFigures openInMainWindow(MainWindow& window, const QString& path, bool history = false) {
    benchDialogs().chosen = path;
    FirstPaint paint(window.documentEditor, benchDialogs().clock);
    LoopGaps gaps;
    if (history) {
        benchDialogs().clock.start();
        window.onHistoryMenuItem();
    } else {
        window.onOpenMenuItem();
    }
    while (app::document::isFilling(window.documentEditor))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    OpenFigures figures;
    figures.loadedMs = benchDialogs().clock.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    figures.firstPaintMs = paint.ms;
    figures.longestBlockMs = gaps.longestMs();
    return figures;
}

// Choice of the file to the whole text in, in the real main window, against a
// bare editor's setPlainText of the same text in the same iteration. From an
// empty document through the open item, or from the same file already open
// through the history item (the previous document is let go then too).
void BM_OpenMainWindow(benchmark::State& state) {
    const QString path = benchFile(state.range(0), state.range(1));
    const bool history = state.range(2);
    MainWindow window;
    window.show();
    QApplication::processEvents();
    if (history) openInMainWindow(window, path);
    std::vector<double> bare, loaded, paint, barePaint, block;
    for (auto _ : state) {
        {
            QPlainTextEdit editor;
            makeBare(editor, window.documentEditor);
            double firstPaint = 0;
            bare.push_back(openBare(editor, path, &firstPaint));
            barePaint.push_back(firstPaint);
        }
        const OpenFigures ours = openInMainWindow(window, path, history);
        loaded.push_back(ours.loadedMs);
        paint.push_back(ours.firstPaintMs);
        block.push_back(ours.longestBlockMs);
        state.SetIterationTime(ours.loadedMs / 1000);
        if (history) continue;
        state.PauseTiming();
        app::document::setBytes(window.documentEditor, {});
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["bare_ms"] = median(bare);
    state.counters["loaded_ms"] = median(loaded);
    state.counters["loaded_ratio"] = median(loaded) / median(bare);
    state.counters["first_paint_ms"] = median(paint);
    state.counters["bare_first_paint_ms"] = median(barePaint);
    state.counters["longest_block_ms"] = median(block);
    state.counters["bare_longest_block_ms"] = median(bare);
}

// Esc during an open through the history item of a long file, with the same
// file as the previous document: how long the cancel holds the event loop, at
// the given progress. A cancel lays neither document out again, so it takes no
// longer at 90 % than at 10 %.
void BM_CancelOpen(benchmark::State& state) {
    const QString path = benchFile(state.range(0));
    const double part = double(state.range(1)) / 100;
    MainWindow window;
    window.show();
    QApplication::processEvents();
    openInMainWindow(window, path);
    QPlainTextEdit* editor = window.documentEditor;
    const int previousCharacters = editor->document()->characterCount();
    std::vector<double> cancel, block;
    for (auto _ : state) {
        benchDialogs().chosen = path;
        window.onHistoryMenuItem();
        while (app::document::isFilling(editor) &&
               app::document::shownDocument(editor)->characterCount() < previousCharacters * part)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        LoopGaps gaps;
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(editor, Qt::Key_Escape);
        cancel.push_back(clock.nsecsElapsed() / 1e6);
        state.SetIterationTime(cancel.back() / 1000);
        QApplication::processEvents();
        block.push_back(gaps.longestMs());
        if (editor->document()->characterCount() != previousCharacters)
            state.SkipWithError("the previous document did not come back");
        app::document::waitForDocumentsLetGo();
        app::document::waitForReadsToEnd();
    }
    std::sort(cancel.begin(), cancel.end());
    std::sort(block.begin(), block.end());
    state.counters["cancel_ms"] = cancel[cancel.size() / 2];
    state.counters["longest_block_ms"] = block[block.size() / 2];
}

// A file of one line of the given megabytes of 'x', or of Chinese text, with no
// line end.
QString oneLineFile(qsizetype megabytes, bool chinese = false) {
    const QString path = QDir::temp().filePath(QStringLiteral("tavelun_bench_%1mb_one_line%2.txt")
                                                   .arg(megabytes)
                                                   .arg(chinese ? "_chinese" : ""));
    const qsizetype size = megabytes << 20;
    if (QFileInfo(path).size() == size) return path;
    QByteArray bytes;
    if (chinese) {
        const QByteArray piece =
            formats::gbk::encode(QStringLiteral("中文文本测试，第一行有标点和汉字。"));
        bytes.reserve(size + piece.size());
        while (bytes.size() < size) bytes += piece;
        bytes.truncate(size);  // every character is two bytes, and size is even
    } else {
        bytes.fill('x', size);
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Resident memory's high-water mark starts again from what is resident now.
void resetResidentPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// Choice of a one-line file to the whole text in, in the real main window (which
// stops wrapping for it), against a bare unwrapped editor's setPlainText of the
// same text in the same iteration. The bare editor's longest stall is watched as
// ours is: its setPlainText and first paint. Resident peaks are each open's own
// (the address space each takes is BM_OneLongLineMemory's).
void BM_OpenOneLongLine(benchmark::State& state) {
    const QString path = oneLineFile(state.range(0));
    MainWindow window;
    window.show();
    QApplication::processEvents();
    double bareMs = 0, bareBlockMs = 0, oursMs = 0, blockMs = 0;
    long barePeak = 0, oursPeak = 0;
    for (auto _ : state) {
        {
            QPlainTextEdit editor;
            makeBare(editor, window.documentEditor);
            editor.setLineWrapMode(QPlainTextEdit::NoWrap);
            const long resident = statusKilobytes("VmRSS:");
            resetResidentPeak();
            LoopGaps gaps;
            double firstPaint = 0;
            bareMs = openBare(editor, path, &firstPaint);
            bareBlockMs = gaps.longestMs();
            barePeak = statusKilobytes("VmHWM:") - resident;
        }
        const long resident = statusKilobytes("VmRSS:");
        resetResidentPeak();
        const OpenFigures ours = openInMainWindow(window, path);
        oursPeak = statusKilobytes("VmHWM:") - resident;
        oursMs = ours.loadedMs;
        blockMs = ours.longestBlockMs;
        state.SetIterationTime(oursMs / 1000);
        state.PauseTiming();
        app::document::setBytes(window.documentEditor, {});
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bare_nowrap_ms"] = bareMs;
    state.counters["loaded_ms"] = oursMs;
    state.counters["loaded_ratio"] = oursMs / bareMs;
    state.counters["longest_block_ms"] = blockMs;
    state.counters["bare_longest_block_ms"] = bareBlockMs;
    state.counters["resident_peak_MB"] = double(oursPeak) / 1024;
    state.counters["bare_resident_peak_MB"] = double(barePeak) / 1024;
}

// How a one-line file is put into an editor for BM_OneLongLineMemory: a bare
// unwrapped editor's setPlainText, the same editor following its long lines as
// ours does, setBytes into the main window's editor, or its open command.
constexpr const char* kLongLineModes[] = {"bare", "follow", "set", "open"};

// In a fresh process, so the peaks are this open's alone: the main window is
// shown, then the file is put into an editor as mode says and painted. Prints,
// in kilobytes, how far the address space grew at most (VmPeak, an over-count
// when the process had been larger before) and how much of it is still held,
// then the same of resident memory.
int openLongLineOnce(const char* mode, qsizetype megabytes, bool chinese) {
    const QString path = oneLineFile(megabytes, chinese);
    MainWindow window;
    window.show();
    QApplication::processEvents();
    QPlainTextEdit bare;
    makeBare(bare, window.documentEditor);
    bare.setLineWrapMode(QPlainTextEdit::NoWrap);
    if (qstrcmp(mode, "follow") == 0) widgets::followLongLines(&bare);
    QApplication::processEvents();
    const long size = statusKilobytes("VmSize:");
    const long resident = statusKilobytes("VmRSS:");
    resetResidentPeak();
    if (qstrcmp(mode, "open") == 0) {
        openInMainWindow(window, path);
    } else if (qstrcmp(mode, "set") == 0) {
        app::document::setBytes(window.documentEditor, readAll(path));
        QApplication::processEvents();
    } else {
        double firstPaint = 0;
        openBare(bare, path, &firstPaint);
    }
    std::printf("%ld %ld %ld %ld\n", statusKilobytes("VmPeak:") - size,
                statusKilobytes("VmSize:") - size, statusKilobytes("VmHWM:") - resident,
                statusKilobytes("VmRSS:") - resident);
    return 0;
}

// What a line of megabytes of 'x' or of Chinese text takes in memory, laid out
// and painted once, each way of kLongLineModes in a process of its own; also per
// byte of the file.
void BM_OneLongLineMemory(benchmark::State& state) {
    const char* mode = kLongLineModes[state.range(0)];
    const qsizetype megabytes = state.range(1);
    const bool chinese = state.range(2);
    oneLineFile(megabytes, chinese);
    QList<QByteArray> figures;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--long-line"), QString::fromLatin1(mode),
                     QString::number(megabytes), QString::number(chinese)});
        child.waitForFinished(-1);
        figures = child.readAllStandardOutput().trimmed().split(' ');
    }
    if (figures.size() != 4) return state.SkipWithError("the measuring process failed");
    const double fileBytes = double(megabytes << 20);
    const char* names[] = {"peak", "held", "resident_peak", "resident_held"};
    for (int i = 0; i < 4; ++i) {
        const double kilobytes = figures[i].toDouble();
        state.counters[std::string(names[i]) + "_MB"] = kilobytes / 1024;
        if (i < 2)
            state.counters[std::string(names[i]) + "_per_byte"] = kilobytes * 1024 / fileBytes;
    }
}

// The CPU time this process has used, in milliseconds.
double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop for ms with the editor focused in an active window, its
// caret blinking. Returns the CPU time it took, and in *busyUntilMs the end of
// the last quarter second that took more than a tenth of its time (0: none did).
double cpuWhileBlinking(QPlainTextEdit* editor, int ms, double* busyUntilMs) {
    editor->activateWindow();
    editor->setFocus();
    QElapsedTimer clock;
    clock.start();
    const double start = processCpuMs();
    *busyUntilMs = 0;
    while (clock.elapsed() < ms) {
        const double before = processCpuMs();
        const qint64 from = clock.elapsed();
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
        if (processCpuMs() - before > 0.1 * double(clock.elapsed() - from))
            *busyUntilMs = double(clock.elapsed());
    }
    return processCpuMs() - start;
}

// Letters typed in the middle of the editor's first line, each with its repaint;
// the milliseconds a letter takes.
double typeInFirstLine(QPlainTextEdit* editor, int letters) {
    QTextCursor middle(editor->document());
    middle.setPosition(editor->document()->firstBlock().length() / 2);
    editor->setTextCursor(middle);
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < letters; ++i) {
        QTest::keyClick(editor, Qt::Key_A);
        editor->viewport()->repaint();
    }
    return double(clock.nsecsElapsed()) / 1e6 / letters;
}

// After a one-line file is opened in the real main window: the CPU the next
// seconds take while the caret blinks (and when the process last was busy), and
// letters typed inside the line; against a bare unwrapped editor given the same
// text by setPlainText, in the same run.
void BM_OneLongLineAfterOpen(benchmark::State& state) {
    const QString path = oneLineFile(state.range(0));
    constexpr int kWatchMs = 4000;
    double bareCpu = 0, bareBusy = 0, bareType = 0, oursCpu = 0, oursBusy = 0, oursType = 0;
    for (auto _ : state) {
        {
            MainWindow like;
            QPlainTextEdit bare;
            makeBare(bare, like.documentEditor);
            bare.setLineWrapMode(QPlainTextEdit::NoWrap);
            double firstPaint = 0;
            openBare(bare, path, &firstPaint);
            bareCpu = cpuWhileBlinking(&bare, kWatchMs, &bareBusy);
            bareType = typeInFirstLine(&bare, 3);
        }
        MainWindow window;
        window.show();
        QApplication::processEvents();
        openInMainWindow(window, path);
        oursCpu = cpuWhileBlinking(window.documentEditor, kWatchMs, &oursBusy);
        oursType = typeInFirstLine(window.documentEditor, 3);
        state.SetIterationTime(oursCpu / 1000);
        window.documentEditor->document()->setModified(false);
    }
    state.counters["bare_cpu_ms"] = bareCpu;
    state.counters["ours_cpu_ms"] = oursCpu;
    state.counters["bare_busy_until_ms"] = bareBusy;
    state.counters["ours_busy_until_ms"] = oursBusy;
    state.counters["bare_letter_ms"] = bareType;
    state.counters["ours_letter_ms"] = oursType;
    state.counters["letter_ratio"] = oursType / bareType;
}

// Keys typed at the end of the 40 MB document, each with its repaint: the main
// window's editor after its open command, and a bare editor alike in size, font
// and scroll bars, given the same text by setPlainText.
void BM_KeystrokeAtEnd(benchmark::State& state) {
    const QString path = benchFile(40, state.range(0));
    MainWindow window;
    window.show();
    openInMainWindow(window, path);
    QPlainTextEdit bare;
    makeBare(bare, window.documentEditor);
    bare.setPlainText(formats::gbk::decode(readAll(path)));
    const auto typeAtEnd = [](QPlainTextEdit* editor, Qt::Key key, int keys) {
        editor->activateWindow();
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(editor, key);
            editor->viewport()->repaint();
        }
        return clock.nsecsElapsed() / 1e3 / keys;
    };
    const Qt::Key key = state.range(1) ? Qt::Key_Return : Qt::Key_A;
    double bareUs = 0, oursUs = 0;
    for (auto _ : state) {
        bareUs = typeAtEnd(&bare, key, 100);
        oursUs = typeAtEnd(window.documentEditor, key, 100);
        state.SetIterationTime(oursUs / 1e6);
    }
    state.counters["bare_us"] = bareUs;
    state.counters["ours_us"] = oursUs;
    state.counters["extra_us"] = oursUs - bareUs;
}

// The content-changed handler alone, on a 40 MB document (scroll bars not yet set).
void BM_ContentChangedHandler(benchmark::State& state) {
    MainWindow window;
    openOurs(*window.documentEditor, benchFile(40));
    for (auto _ : state) {
        state.PauseTiming();
        window.documentEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        state.ResumeTiming();
        window.onEditorContentChanged();
    }
}

// One line of n characters put into a bare wrapped editor of the main window's
// size and font, laid out and painted: mixed Chinese and ASCII text, or one
// word with nowhere to break (the costliest to wrap).
void BM_WrapOneLine(benchmark::State& state) {
    MainWindow window;
    QString line;
    const QString piece =
        state.range(1) ? QStringLiteral("x") : QStringLiteral("中文文本测试，ASCII text 123 abc。");
    while (line.size() < state.range(0)) line += piece;
    line.truncate(state.range(0));
    for (auto _ : state) {
        QPlainTextEdit editor;
        makeBare(editor, window.documentEditor);
        editor.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        editor.setPlainText(line);
        editor.viewport()->repaint();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
}

// Peak memory of opening the 40 MB file, each way in a fresh process, which
// reports its own high-water mark: a bare editor, and the real main window.
long peakKilobytes(const char* mode) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--open-once"), QString::fromLatin1(mode)});
    child.waitForFinished(-1);
    return child.readAllStandardOutput().trimmed().toLong();
}

int openOnce(const char* mode) {
    const QString path = benchFile(40);
    if (qstrcmp(mode, "ours") == 0) {
        MainWindow window;
        window.show();
        QApplication::processEvents();
        openInMainWindow(window, path);
    } else {
        MainWindow window;  // built as well, so both hold the same window
        window.show();
        QApplication::processEvents();
        QPlainTextEdit editor;
        makeBare(editor, window.documentEditor);
        double firstPaint = 0;
        openBare(editor, path, &firstPaint);
    }
    std::printf("%ld\n", statusKilobytes("VmHWM:"));
    return 0;
}

void BM_PeakMemory40MB(benchmark::State& state) {
    benchFile(40);
    long baseline = 0, ours = 0;
    for (auto _ : state) {
        baseline = peakKilobytes("baseline");
        ours = peakKilobytes("ours");
    }
    state.counters["baseline_MB"] = double(baseline) / 1024;
    state.counters["ours_MB"] = double(ours) / 1024;
    state.counters["ratio"] = double(ours) / double(baseline);
}

// A whole-document conversion's change to the editor (one undo step), against a
// bare setPlainText of the same converted text; the conversion itself is left out.
void BM_ReplaceText(benchmark::State& state) {
    QPlainTextEdit editor;
    editor.resize(780, 584);
    editor.show();
    const QByteArray bytes = readAll(benchFile(40, state.range(0)));
    app::document::setBytes(&editor, bytes);
    QString converted = app::document::text(&editor);
    converted.replace(u'\u6587', u'\u6588');
    double bareMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app::document::setBytes(&editor, bytes);
        QPlainTextEdit bare;
        bare.resize(780, 584);
        bare.show();
        QElapsedTimer clock;
        clock.start();
        bare.setPlainText(converted);
        QApplication::processEvents();
        bareMs += clock.nsecsElapsed() / 1e6;
        state.ResumeTiming();
        app::document::replaceText(&editor, converted);
        QApplication::processEvents();
    }
    state.counters["bare_ms"] = bareMs / double(state.iterations());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

}  // namespace

// Arguments: megabytes, LF lines (1) or CR LF lines (0).
#define SIZES ->Args({4, 0})->Args({40, 0})->Args({40, 1})
BENCHMARK(BM_OpenBaseline) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Open) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveBaseline) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save) SIZES->Unit(benchmark::kMillisecond)->Iterations(3);
// Arguments: megabytes, LF lines (1), through the history item with the file open (1).
BENCHMARK(BM_OpenMainWindow)
    ->Args({40, 0, 0})
    ->Args({200, 0, 0})
    ->Args({40, 0, 1})
    ->Args({200, 0, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Arguments: megabytes, percent shown at the Esc.
BENCHMARK(BM_CancelOpen)
    ->Args({200, 10})
    ->Args({200, 50})
    ->Args({200, 90})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Argument: megabytes.
BENCHMARK(BM_OpenOneLongLine)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// A minute or so an iteration.
BENCHMARK(BM_OpenOneLongLine)
    ->Arg(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Arguments: the way of kLongLineModes, megabytes, Chinese (1) or 'x' (0).
BENCHMARK(BM_OneLongLineMemory)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 5, 20, 60}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Argument: megabytes.
BENCHMARK(BM_OneLongLineAfterOpen)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// Arguments: LF lines (1), Return instead of a letter (1).
BENCHMARK(BM_KeystrokeAtEnd)
    ->Args({0, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3);
BENCHMARK(BM_ContentChangedHandler)->Unit(benchmark::kMicrosecond)->Iterations(1000);
// Arguments: characters, one word (1) or text (0).
BENCHMARK(BM_WrapOneLine)
    ->ArgsProduct({{5000, 10000, 20000, 40000, 80000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Argument: LF lines (1) or CR LF lines (0).
BENCHMARK(BM_ReplaceText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeakMemory40MB)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    resources::initResources();
    platform::installLinuxPlatform();
    platform::Services services = platform::services();
    services.dialogs = &benchDialogs();
    platform::install(services);
    if (argc == 3 && qstrcmp(argv[1], "--open-once") == 0) return openOnce(argv[2]);
    if (argc == 5 && qstrcmp(argv[1], "--long-line") == 0)
        return openLongLineOnce(argv[2], QByteArray(argv[3]).toInt(), qstrcmp(argv[4], "1") == 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
