#pragma once
// The document's file handling on the main window: the modified test, the save
// question and the save step shared with the save-changes window.

#include <QByteArray>
#include <QString>
#include <optional>

#include "app/document_memory.h"

namespace app {

// True when the document editor's text has unsaved changes.
bool isDocumentModified();

// Asks whether to save a modified document. True: the caller goes on; false: it
// stops (the user cancelled the question or the save dialog, or the save failed).
bool promptSaveIfModified();

// Saves a modified document: through the save dialog when untitled (the document
// stays untitled and modified), else over its file, which is then read back.
void saveDocument();

// A text file's whole bytes, with the memory its text will take set aside; a file
// that cannot be read or would not fit is reported (nullopt).
struct DocumentFile {
    QByteArray bytes;
    document::MemoryReservation memory;
};
std::optional<DocumentFile> readDocumentFile(const QString& path);

}  // namespace app
