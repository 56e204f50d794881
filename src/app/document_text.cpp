#include "app/document_text.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/gbk.h"

namespace document {
namespace {

// A block's format carries the ending of the line break before it (none: CR LF).
// Block formats go through undo and redo with their blocks, and joining two lines
// keeps the first one's format, which is the break that is still there.
constexpr int kEndBefore = QTextFormat::UserProperty + 0x4c45;

LineEnd endBefore(const QTextBlock& block) {
    const QVariant end = block.blockFormat().property(kEndBefore);
    return end.isValid() ? LineEnd(end.toInt()) : CrLf;
}

// A block that a user's edit splits off copies the format of the block it came
// from, break ending and all, while the break the user added is CR LF: such
// copies are put right within the same step of the undo history. Split-off
// blocks are told by their user state, -1; every other block that carries an
// ending is marked known.
constexpr int kKnown = 0;

class AddedBreaks : public QObject {
public:
    explicit AddedBreaks(QTextDocument* doc) : QObject(doc), doc_(doc) {
        setObjectName(kName);
        // A user's edit announces its undo step before its change; undo and redo
        // announce none, and bring back the very formats they took away.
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
    static constexpr QLatin1StringView kName{"document::AddedBreaks"};

    void onChange(int position, int, int added) {
        const bool userEdit = userEdit_;
        userEdit_ = false;
        if (quiet_) return;
        QTextCursor cursor(doc_);
        bool joined = false;
        // New blocks can only start inside the added text.
        for (QTextBlock block = doc_->findBlock(position).next();
             block.isValid() && block.position() <= position + added; block = block.next()) {
            if (block.userState() != -1 || endBefore(block) == CrLf) continue;
            if (!userEdit) {
                block.setUserState(kKnown);  // brought back by undo or redo
                continue;
            }
            if (!joined) cursor.joinPreviousEditBlock();
            joined = true;
            QTextBlockFormat format = block.blockFormat();
            format.clearProperty(kEndBefore);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        if (joined) cursor.endEditBlock();
        userEdit_ = false;  // closing the joined step announces it again
    }

    QTextDocument* doc_;
    bool userEdit_ = false;
    bool quiet_ = false;
};

// ends[i] is the break after line i, kept on block i + 1; runs of one ending
// take one format change.
void applyEnds(QTextDocument* doc, const QList<LineEnd>& ends) {
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc);
    QTextBlock block = doc->firstBlock().next();
    for (qsizetype i = 0; i < ends.size() && block.isValid();) {
        const LineEnd end = ends[i];
        const int start = block.position();
        int last = start;
        for (; i < ends.size() && block.isValid() && ends[i] == end; ++i, block = block.next()) {
            last = block.position();
            if (end != CrLf) block.setUserState(kKnown);
        }
        if (end == CrLf) continue;
        QTextBlockFormat format;
        format.setProperty(kEndBefore, int(end));
        cursor.setPosition(start);
        cursor.setPosition(last, QTextCursor::KeepAnchor);
        cursor.setBlockFormat(format);
    }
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
        watcher->setQuiet(true);
        editor->setPlainText(text);
        applyEnds(doc, ends);
        watcher->setQuiet(false);
        doc->setModified(false);
    }
    emit editor->textChanged();
    if (wasModified) emit editor->modificationChanged(false);
}

// Splits GBK bytes into Unicode lines joined by '\n' and the ending of each line
// but the last (which has none).
struct SplitText {
    QString text;
    QList<LineEnd> ends;
};
SplitText split(const QByteArray& gbkBytes) {
    SplitText out;
    QString decoded = gbk::decode(gbkBytes);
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

}  // namespace

void setBytes(QPlainTextEdit* editor, const QByteArray& gbkBytes) {
    const SplitText parts = split(gbkBytes);
    setText(editor, parts.text, parts.ends);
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
        d += gbk::encodeInto(QStringView(raw).mid(start, end - start), d);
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

void replaceText(QPlainTextEdit* editor, const QString& text) {
    QList<LineEnd> ends;
    QTextDocument* doc = editor->document();
    for (QTextBlock block = doc->firstBlock().next(); block.isValid(); block = block.next())
        ends.append(endBefore(block));
    setText(editor, text, ends);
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

}  // namespace document
