#include "app/document_text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "formats/gbk.h"
#include "widgets/edit_box_modes.h"

namespace app::document {
namespace {

// A block's format carries the ending of the line break before it (none: CR LF).
// Block formats go through undo and redo with their blocks, so they are what a
// document's endings are.
constexpr int kEndBefore = QTextFormat::UserProperty + 0x4c45;

LineEnd endBefore(const QTextBlock& block) {
    const QVariant end = block.blockFormat().property(kEndBefore);
    return end.isValid() ? LineEnd(end.toInt()) : CrLf;
}

LineEnd endAfter(const QTextBlock& block) {
    const QTextBlock next = block.next();
    return next.isValid() ? endBefore(next) : CrLf;
}

// A block's user state holds its own ending (the break after it) as last seen.
// Qt gives a block that an edit splits off the state kNew, and when an edit joins
// lines the line that stays takes the state of the last one joined, which is the
// ending the joined line now has. Formats are no help there: the line that stays
// keeps the format of the first or of the last line joined, depending on whether
// the first was empty. User states do not go through undo and redo; they are
// read again from the formats after each of those.
constexpr int kNew = -1;

LineEnd seenAfter(const QTextBlock& block) {
    const int state = block.userState();
    return state == kNew ? CrLf : LineEnd(state);
}

QTextBlockFormat formatFor(LineEnd before) {
    QTextBlockFormat format;
    if (before != CrLf) format.setProperty(kEndBefore, int(before));
    return format;
}

// Puts right the endings around a user's edit within the same step of the undo
// history: the break before the edit and the one after it stay what they were,
// every break the edit adds is CR LF, and a break it only passes over keeps its
// ending.
class AddedBreaks : public QObject {
public:
    explicit AddedBreaks(QTextDocument* doc) : QObject(doc), doc_(doc) {
        setObjectName(kName);
        // A user's edit announces its undo step before its change; undo and redo
        // announce none, and bring back the very formats they took away. Typing
        // merged into the step before announces none either, and breaks nothing.
        connect(doc, &QTextDocument::undoCommandAdded, this, [this] { userEdit_ = true; });
        connect(doc, &QTextDocument::contentsChange, this, &AddedBreaks::onChange);
    }

    static AddedBreaks* watch(QTextDocument* doc) {
        auto* watcher =
            static_cast<AddedBreaks*>(doc->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
        return watcher ? watcher : new AddedBreaks(doc);
    }
    // While the program sets a whole text, whose blocks it marks itself.
    void setQuiet(bool quiet) { quiet_ = quiet; }

private:
    static constexpr QLatin1StringView kName{"app::document::AddedBreaks"};

    void onChange(int position, int, int added) {
        const bool userEdit = userEdit_;
        userEdit_ = false;
        if (quiet_) return;
        // The blocks the change can have made, split or joined: from the one it
        // starts in to the one holding the first character after it.
        const QTextBlock first = doc_->findBlock(position);
        QTextBlock last = doc_->findBlock(position + added);
        if (!last.isValid()) last = doc_->lastBlock();
        if (!first.isValid()) return;
        if (userEdit)
            putRight(first, last);
        else
            relearn(first, last);
        userEdit_ = false;  // closing the joined step announces it again
    }

    static void relearn(const QTextBlock& first, const QTextBlock& last) {
        const QTextBlock previous = first.previous();
        for (QTextBlock block = previous.isValid() ? previous : first; block.isValid();
             block = block.next()) {
            block.setUserState(endAfter(block));
            if (block == last) break;
        }
    }

    void putRight(const QTextBlock& first, const QTextBlock& last) {
        // What each block's break before should be. The block before the edit is
        // untouched and knows its own ending; a block the edit made follows a
        // break it added; any other block follows a break the edit passed over,
        // which ends the last line that was already there before it.
        struct Block {
            QTextBlock block;
            LineEnd before;
        };
        QList<Block> blocks;
        const QTextBlock previous = first.previous();
        LineEnd carried = previous.isValid() ? seenAfter(previous) : CrLf;
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            const bool made = block != first && block.userState() == kNew;
            blocks.append({block, made ? CrLf : carried});
            if (block.userState() != kNew) carried = seenAfter(block);
            if (block == last) break;
        }
        const QTextBlock next = last.next();
        const LineEnd lastAfter = next.isValid() ? endBefore(next) : CrLf;

        QTextCursor cursor(doc_);
        bool joined = false;
        for (qsizetype i = 0; i < blocks.size();) {
            const LineEnd before = blocks[i].before;
            qsizetype j = i;
            while (j < blocks.size() && blocks[j].before == before &&
                   endBefore(blocks[j].block) != before)
                ++j;
            if (j == i) {
                ++i;
                continue;
            }
            if (!joined) cursor.joinPreviousEditBlock();
            joined = true;
            cursor.setPosition(blocks[i].block.position());
            cursor.setPosition(blocks[j - 1].block.position(), QTextCursor::KeepAnchor);
            cursor.setBlockFormat(formatFor(before));
            i = j;
        }
        if (joined) cursor.endEditBlock();

        if (previous.isValid()) QTextBlock(previous).setUserState(blocks.front().before);
        for (qsizetype i = 0; i + 1 < blocks.size(); ++i)
            blocks[i].block.setUserState(blocks[i + 1].before);
        QTextBlock(last).setUserState(lastAfter);
    }

    QTextDocument* doc_;
    bool userEdit_ = false;
    bool quiet_ = false;
};

// Keys that add or remove a line break, handled as one step each of the undo
// history, so that the endings put right after them undo with them (a step the
// editor records outside an edit block takes nothing joined to it). Return adds
// one plain break: the editor's own handling would clear the format of an empty
// line instead of breaking it where that format holds an ending, and Shift+Return
// would put a line separator into the line, which GBK cannot hold.
class BreakKeys : public QObject {
public:
    explicit BreakKeys(QPlainTextEdit* editor) : QObject(editor), editor_(editor) {
        setObjectName(kName);
        editor->installEventFilter(this);
    }

    static void watch(QPlainTextEdit* editor) {
        if (!editor->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) new BreakKeys(editor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != editor_ || event->type() != QEvent::KeyPress || editor_->isReadOnly())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QTextCursor cursor = editor_->textCursor();
        const bool plain = !cursor.hasSelection();
        if (key->matches(QKeySequence::InsertParagraphSeparator) ||
            key->matches(QKeySequence::InsertLineSeparator)) {
            cursor.insertBlock();
        } else if (plain && key->key() == Qt::Key_Backspace &&
                   !(key->modifiers() & ~Qt::ShiftModifier) && cursor.atBlockStart() &&
                   !cursor.atStart()) {
            cursor.beginEditBlock();
            cursor.deletePreviousChar();
            cursor.endEditBlock();
        } else if (plain && key->matches(QKeySequence::Delete) && cursor.atBlockEnd() &&
                   !cursor.atEnd()) {
            cursor.beginEditBlock();
            cursor.deleteChar();
            cursor.endEditBlock();
        } else {
            return false;
        }
        editor_->setTextCursor(cursor);
        editor_->ensureCursorVisible();
        return true;
    }

private:
    static constexpr QLatin1StringView kName{"app::document::BreakKeys"};
    QPlainTextEdit* editor_;
};

// ends[i] is the break after line i, kept on block i + 1; runs of one ending
// take one format change. Every block learns its own ending. Line 0 is the block
// `from`, which may already hold text of its own before the new lines.
void markEnds(QTextDocument* doc, QTextBlock from, const QList<LineEnd>& ends) {
    QTextCursor cursor(doc);
    QTextBlock block = from;
    block.setUserState(ends.isEmpty() ? CrLf : ends[0]);
    block = block.next();
    for (qsizetype i = 0; i < ends.size() && block.isValid();) {
        const LineEnd end = ends[i];
        const int start = block.position();
        int last = start;
        for (; i < ends.size() && block.isValid() && ends[i] == end; ++i, block = block.next()) {
            last = block.position();
            block.setUserState(i + 1 < ends.size() ? ends[i + 1] : CrLf);
        }
        if (end == CrLf) continue;
        cursor.setPosition(start);
        cursor.setPosition(last, QTextCursor::KeepAnchor);
        cursor.setBlockFormat(formatFor(end));
    }
}

// markEnds outside the undo history.
void applyEnds(QTextDocument* doc, QTextBlock from, const QList<LineEnd>& ends) {
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    markEnds(doc, from, ends);
    doc->setUndoRedoEnabled(undo);
}

// Makes text the editor's whole text with the given line ends. Listeners of the
// editor hear of the change only once the ends are in place, so what they count
// is the document as it is.
void setText(QPlainTextEdit* editor, const QString& text, const QList<LineEnd>& ends) {
    QTextDocument* doc = editor->document();
    const bool wasModified = doc->isModified();
    {
        const QSignalBlocker quiet(editor);
        AddedBreaks* watcher = AddedBreaks::watch(doc);
        BreakKeys::watch(editor);
        widgets::followLongLines(editor);  // a long line arriving stops the wrapping first
        watcher->setQuiet(true);
        editor->setPlainText(text);
        applyEnds(doc, doc->firstBlock(), ends);
        watcher->setQuiet(false);
        doc->setModified(false);
    }
    emit editor->textChanged();
    if (wasModified) emit editor->modificationChanged(false);
}

}  // namespace

Lines splitLines(QByteArrayView gbkBytes) {
    Lines out;
    QString decoded = formats::gbk::decode(gbkBytes);
    const qsizetype n = decoded.size();
    QChar* d = decoded.data();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c == u'\r') {
            if (i + 1 < n && d[i + 1] == u'\n') {
                ++i;
                out.ends.append(CrLf);
            } else {
                out.ends.append(Cr);
            }
            d[w++] = u'\n';
        } else if (c == u'\n') {
            out.ends.append(Lf);
            d[w++] = u'\n';
        } else {
            d[w++] = c;
        }
    }
    decoded.truncate(w);
    out.text = std::move(decoded);
    return out;
}

void setBytes(QPlainTextEdit* editor, const QByteArray& gbkBytes) {
    const Lines parts = splitLines(gbkBytes);
    setText(editor, parts.text, parts.ends);
}

void beginFill(QPlainTextEdit* editor, QTextDocument* doc) {
    doc->setUndoRedoEnabled(false);
    AddedBreaks::watch(doc)->setQuiet(true);
    BreakKeys::watch(editor);
}

void appendLines(QTextDocument* doc, const Lines& lines) {
    const QTextBlock from = doc->lastBlock();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    // Blocks the text adds copy the format of the one it starts in, ending and all:
    // they start plain instead, and applyEnds marks them.
    const QTextBlockFormat kept = from.blockFormat();
    const bool marked = kept.hasProperty(kEndBefore);
    if (marked) cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(lines.text);
    if (marked) {
        cursor.setPosition(from.position());
        cursor.setBlockFormat(kept);
    }
    applyEnds(doc, from, lines.ends);
}

void endFill(QTextDocument* doc) {
    AddedBreaks::watch(doc)->setQuiet(false);
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
}

QByteArray bytes(const QPlainTextEdit* editor) {
    // One pass over the raw text (blocks separated by U+2029), each block's
    // ending taken from the block itself.
    const QTextDocument* doc = editor->document();
    const QString raw = doc->toRawText();
    QByteArray out(raw.size() * 2, Qt::Uninitialized);  // a separator takes at most 2 bytes
    char* d = out.data();
    qsizetype start = 0;
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
        qsizetype end = raw.indexOf(QChar::ParagraphSeparator, start);
        if (end < 0) end = raw.size();
        d += formats::gbk::encodeInto(QStringView(raw).mid(start, end - start), d);
        start = end + 1;
        const QTextBlock next = block.next();
        if (!next.isValid()) break;
        switch (endBefore(next)) {
            case Lf:
                *d++ = '\n';
                break;
            case Cr:
                *d++ = '\r';
                break;
            case CrLf:
                *d++ = '\r';
                *d++ = '\n';
                break;
        }
    }
    out.truncate(d - out.data());
    return out;
}

void replaceText(QPlainTextEdit* editor, const QString& newText) {
    if (newText == text(editor)) return;
    QTextDocument* doc = editor->document();
    QList<LineEnd> ends;
    for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next())
        ends.append(endBefore(block));
    // One step of the undo history: taking it back brings back the old blocks,
    // formats and so endings with them; listeners hear of it once, at its end.
    AddedBreaks* watcher = AddedBreaks::watch(doc);
    BreakKeys::watch(editor);
    watcher->setQuiet(true);
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The new blocks copy the format of the one the text starts in.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(newText);
    markEnds(doc, doc->firstBlock(), ends);
    cursor.endEditBlock();
    watcher->setQuiet(false);
    editor->moveCursor(QTextCursor::Start);
}

bool hasAtLeastBytes(const QPlainTextEdit* editor, qsizetype n) {
    // Characters plus one separator between blocks.
    const qsizetype units = editor->document()->characterCount() - 1;
    if ((units + 1) / 2 >= n) return true;
    if (units * 2 < n) return false;
    return bytes(editor).size() >= n;
}

QString text(const QPlainTextEdit* editor) {
    // Not toPlainText(): that also turns a line separator into '\n' and a no-break
    // space into a blank, so text written back would gain lines and lose characters.
    QString raw = editor->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

QString selectedText(const QPlainTextEdit* editor) {
    const QTextCursor selection = editor->textCursor();
    const QTextDocument* doc = editor->document();
    const int end = selection.selectionEnd();
    QString out;
    for (QTextBlock block = doc->findBlock(selection.selectionStart());
         block.isValid() && block.position() < end; block = block.next()) {
        const int from = std::max(selection.selectionStart(), block.position());
        const int lineEnd = block.position() + block.length() - 1;
        out += block.text().mid(from - block.position(), std::min(end, lineEnd) - from);
        if (end > lineEnd && block.next().isValid()) {
            switch (endBefore(block.next())) {
                case Lf:
                    out += u'\n';
                    break;
                case Cr:
                    out += u'\r';
                    break;
                case CrLf:
                    out += QLatin1String("\r\n");
                    break;
            }
        }
    }
    return out;
}

}  // namespace app::document
