#pragma once
// Opening a document without freezing the window. A text longer than one slice
// is read and decoded on a worker thread and put into a fresh text document
// slice by slice between events, the first slices while the rest is still being
// read; that document is the editor's from the start, so its first lines show at
// once. The previous document is kept aside until the last slice is in: a cancel
// (Esc, or the cancel button of the progress shown after a moment) or a failed
// read puts it back as it was, caret and scroll position included.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "app/document_memory.h"
#include "platform/files.h"

class QPlainTextEdit;

namespace app::document {

struct LoadSettings {
    qsizetype sliceBytes = 128 * 1024;  // file bytes decoded and shown per step
    int progressDelayMs = 300;          // a fill still running then shows its progress
};
LoadSettings& loadSettings();

// Makes the bytes the editor's whole text, as setBytes does. done runs once the
// whole text is in (before load returns for a text of one slice), never after a
// cancel. The editor is read-only while it fills, and the fill holds the memory
// its text will take until the text is in.
void load(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done = {});

// A file's bytes, with the memory their text will take set aside.
struct FileBytes {
    QByteArray bytes;
    MemoryReservation memory;
};

// A file's whole bytes, or nullopt and in *failure the message that says why.
// Called on the worker thread for a long file, so it touches no widget;
// progress is to be handed the bytes read so far as a read goes on.
using ReadBytes =
    std::function<std::optional<FileBytes>(QString* failure, const platform::ReadProgress&)>;

// As load, with the bytes that read gives: at once when the file is expected to
// hold no more than one slice, else on the worker thread while the window goes
// on. A read that fails changes nothing (a fill begun gives the previous
// document back) and hands its message to failed; done then never runs.
void loadFile(QPlainTextEdit* editor, qint64 expectedSize, ReadBytes read,
              std::function<void()> done, std::function<void(const QString&)> failed);

bool isFilling(const QPlainTextEdit* editor);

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

}  // namespace app::document
