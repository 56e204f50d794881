#include "app/document_text.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/gbk.h"

namespace document {
namespace {

// Block user state: -1 (never set) and CrLf both mean CR LF.
LineEnd endOf(const QTextBlock& block) {
    const int state = block.userState();
    return state == Lf ? Lf : state == Cr ? Cr : CrLf;
}

void applyEnds(QTextDocument* doc, const QList<LineEnd>& ends) {
    QTextBlock block = doc->firstBlock();
    for (qsizetype i = 0; i < ends.size() && block.isValid(); ++i, block = block.next())
        if (ends[i] != CrLf || block.userState() != -1) block.setUserState(ends[i]);
}

// Makes text the editor's whole text with the given line ends. Listeners of the
// editor hear of the change only once the ends are in place, so what they count
// is the document as it is.
void setText(QPlainTextEdit* editor, const QString& text, const QList<LineEnd>& ends) {
    QTextDocument* doc = editor->document();
    const bool wasModified = doc->isModified();
    {
        const QSignalBlocker quiet(editor);
        editor->setPlainText(text);
        applyEnds(doc, ends);
        doc->setModified(false);
    }
    emit editor->textChanged();
    if (wasModified) emit editor->modificationChanged(false);
}

}  // namespace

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
        if (!block.next().isValid()) break;
        switch (endOf(block)) {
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
    for (QTextBlock block = doc->firstBlock(); block.isValid() && block.next().isValid();
         block = block.next())
        ends.append(endOf(block));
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

}  // namespace document
