#pragma once
// Opening a document without freezing the window. The file is read on a worker
// thread; nothing of an open waits on the file system on the user-interface
// thread. A text longer than one slice is decoded on the worker too and shown
// slice by slice between events, in a view laid over the editor, the first
// slices while the rest is still being read. The editor keeps its previous
// document meanwhile and takes the new one once the last slice is in: a cancel
// (Esc, or the cancel button of the progress shown after a moment) or a failed
// read just takes the view away, and the previous document is there as it was.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "app/document_memory.h"
#include "platform/files.h"

class QPlainTextEdit;
class QTextDocument;

namespace app::document {

struct LoadSettings {
    qsizetype sliceBytes = 128 * 1024;  // file bytes decoded and shown per step
    int progressDelayMs = 300;          // an open still running then shows its progress
};
LoadSettings& loadSettings();

// Makes the bytes the editor's whole text, as setBytes does. done runs once the
// whole text is in (before load returns for a text of one slice), never after a
// cancel. The editor is read-only while it fills, and the fill holds the memory
// its text will take until the text is in.
void load(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done = {});

// What a read on the worker is handed.
struct ReadContext {
    // To be handed the bytes read so far as a read goes on; false: stop.
    platform::ReadProgress progress;
    // Holds the open's memory share where a cancel can give it back at once:
    // false, and the share given back, once the open has ended.
    std::function<bool(MemoryReservation)> holdMemory;
    // The share held, taken back to be weighed again; nullopt when none is.
    std::function<std::optional<MemoryReservation>()> takeMemory;
    // Drops what was shown of an earlier attempt before the file is read again
    // from its start; false: stop.
    std::function<bool()> startOver;
    // The file's size, for the progress shown; set by the read once it knows it.
    qint64 size = 0;
};

// A file's whole bytes, or nullopt and in *failure the message that says why
// (none when the open was stopped). Runs on the worker thread, so it touches no
// widget.
using ReadBytes = std::function<std::optional<QByteArray>(QString* failure, ReadContext& context)>;

// As load, with the bytes that read gives on the worker thread, while the
// window goes on. A read that fails changes nothing and hands its message to
// failed; done then never runs. prepare, when given, is run on the view that
// shows a text longer than one slice before any of it arrives (its scroll bars,
// say); the editor takes the view's scroll bars and wrapping with the text.
void loadFile(QPlainTextEdit* editor, ReadBytes read, std::function<void()> done,
              std::function<void(const QString&)> failed,
              std::function<void(QPlainTextEdit*)> prepare = {});

bool isFilling(const QPlainTextEdit* editor);

// The document on screen in the editor's place: a running fill's, else the
// editor's own.
const QTextDocument* shownDocument(const QPlainTextEdit* editor);

// True when the editor is still filling; it then says so on the editor, and the
// caller must leave the document alone.
bool refuseWhileFilling(QPlainTextEdit* editor);

// Stops a running fill; the editor shows its previous document again.
void cancelFill(QPlainTextEdit* editor);

// Runs the event loop until a running fill has ended.
void waitForFill(QPlainTextEdit* editor);

// A long document a fill replaces (or a cancelled fill's) is deleted on a thread
// of its own. Waits until every such deletion is over: the program's clean-up
// calls it before the application goes.
void waitForDocumentsLetGo();

// Worker threads of opens, running or ended: the worker of an ended open may
// still sit in a read blocked in the file system; it is left to end on its own,
// and what it brings is dropped.
int readsRunning();

// Waits until no worker is left.
void waitForReadsToEnd();

}  // namespace app::document
