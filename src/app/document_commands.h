#pragma once
// The document's file handling on the main window: the modified test, the save
// question and the save step shared with the save-changes window.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QPlainTextEdit;

namespace app {

// True when the document editor's text has unsaved changes.
bool isDocumentModified();

// Asks whether to save a modified document. True: the caller goes on; false: it
// stops (the user cancelled the question or the save dialog, or the save failed).
bool promptSaveIfModified();

// Saves a modified document: through the save dialog when untitled (the document
// stays untitled and modified), else over its file, which is then read back.
void saveDocument();

// Makes the file the editor's whole text, read on a worker thread while the
// window goes on (document_load.h). A file that cannot be read or whose text
// would not fit in memory is reported and changes nothing; done runs once the
// whole text is in, never after a failure or a cancel. prepare is run on the
// view a long text fills before any of it arrives.
void openDocumentFile(QPlainTextEdit* editor, const QString& path, std::function<void()> done = {},
                      std::function<void(QPlainTextEdit*)> prepare = {});

}  // namespace app
