#pragma once
// The document as GBK bytes. The editor holds lines; each line's own ending
// (CR LF, LF or CR) is kept with its block, so a document saved unchanged gives
// back the very bytes it was read from. Lines the user adds end in CR LF.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

class QPlainTextEdit;
class QTextDocument;

namespace app::document {

enum LineEnd { CrLf = 0, Lf = 1, Cr = 2 };

// Makes the bytes the editor's whole text (clears the modified flag).
void setBytes(QPlainTextEdit* editor, const QByteArray& gbkBytes);

// The whole text as GBK bytes, every line with its own ending.
QByteArray bytes(const QPlainTextEdit* editor);

// Replaces the whole text from the program (a conversion) as one step of the
// undo history, which modifies the document: lines are separated by '\n' in
// text; line k keeps the ending line k had. Nothing happens when text is the
// editor's text already.
void replaceText(QPlainTextEdit* editor, const QString& text);

// True when bytes(editor) holds at least n bytes. Decided from the character
// count where that settles it (a character or line end is one or two bytes, a
// surrogate pair one), so long documents are never encoded for it.
bool hasAtLeastBytes(const QPlainTextEdit* editor, qsizetype n);

// The whole text with '\n' between lines, every other character as it is.
QString text(const QPlainTextEdit* editor);

// The selected text, every line break in it as the line's own ending (CR LF,
// LF or CR); empty when nothing is selected.
QString selectedText(const QPlainTextEdit* editor);

// Filling a document piece by piece (document_load.h) -----------------------

// Decoded lines joined by '\n', and the ending of each line but the last.
struct Lines {
    QString text;
    QList<LineEnd> ends;
};

// Touches no widget: safe on any thread.
Lines splitLines(QByteArrayView gbkBytes);

// Makes doc, which is to become the editor's, ready for appendLines: no undo,
// nothing taken for a user's edit.
void beginFill(QPlainTextEdit* editor, QTextDocument* doc);

// Adds the lines at the end of doc: the first continues its last line.
void appendLines(QTextDocument* doc, const Lines& lines);

// Ends a fill: edits watched again, undo on and empty, not modified.
void endFill(QTextDocument* doc);

}  // namespace app::document
