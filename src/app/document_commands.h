#pragma once
// The document's save question, shared by the commands that replace the text.

// Asks whether to save a modified document: 0 when the caller may go on, 1 when
// the user cancelled.
int promptSaveIfModified();

bool isDocumentModified();
