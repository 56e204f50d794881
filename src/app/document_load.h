#pragma once
// Opening a document without freezing the window. A text longer than one slice
// is decoded on a worker thread and put into a fresh text document slice by
// slice between events; that document is the editor's from the start, so its
// first lines show at once. The previous document is kept aside until the last
// slice is in: a cancel (Esc, or the cancel button of the progress shown after a
// moment) puts it back as it was, caret and scroll position included.

#include <QByteArray>
#include <functional>
#include <optional>

#include "app/document_memory.h"

class QPlainTextEdit;

namespace app::document {

struct LoadSettings {
    qsizetype sliceBytes = 256 * 1024;  // file bytes decoded and shown per step
    int progressDelayMs = 300;          // a fill still running then shows its progress
};
LoadSettings& loadSettings();

// Makes the bytes the editor's whole text, as setBytes does. done runs once the
// whole text is in (before load returns for a text of one slice), never after a
// cancel. The editor is read-only while it fills. A fill holds the memory its
// text takes: the share given, or one it sets aside itself.
void load(QPlainTextEdit* editor, QByteArray bytes, std::function<void()> done = {},
          std::optional<MemoryReservation> memory = std::nullopt);

bool isFilling(const QPlainTextEdit* editor);

// True when the editor is still filling; it then says so on the editor, and the
// caller must leave the document alone.
bool refuseWhileFilling(QPlainTextEdit* editor);

// Stops a running fill; the editor shows its previous document again.
void cancelFill(QPlainTextEdit* editor);

// Runs the event loop until a running fill has ended.
void waitForFill(QPlainTextEdit* editor);

}  // namespace app::document
