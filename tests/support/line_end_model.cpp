/*
 * Generates a random GBK file and a random edit script from one seed, applies each step to a real
 * QPlainTextEdit through key events and to Model, a list of byte units with caret, anchor,
 * clipboard and undo stacks, and compares the editor's bytes and caret with the model after every
 * step. Script owns the Rng, the generated file and the Model; run() loads the file into the
 * editor, checks once, then alternates step() and check() until a check fails or the step count is
 * reached. Because every random choice comes from one mt19937, the same seed replays the same file
 * and script, which describe() prints with the failure.
 */
#include "support/line_end_model.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <functional>
#include <random>

#include "app/document_text.h"
#include "formats/gbk.h"

namespace line_end_model {
namespace {

// The document as the editor's characters, each with the bytes it stands for:
// one character's GBK bytes, or one line break (CR LF, LF or CR). Positions in
// this list are the editor's positions.
using Units = QList<QByteArray>;

// The three break spellings a unit may hold; any other unit is one character's bytes.
bool isBreak(const QByteArray& unit) {
    return unit == "\r\n" || unit == "\n" || unit == "\r";
}

// The concatenation is the bytes the editor should report for the model's document.
QByteArray join(const Units& units) {
    QByteArray out;
    for (const QByteArray& unit : units) out += unit;
    return out;
}

// Splits file bytes as reading them does. Generated files hold only ASCII, valid
// two-byte characters and single bytes that start no character.
Units unitsOfFile(const QByteArray& bytes) {
    Units out;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar c = bytes[i];
        // A lead byte 0x81..0xFE with a byte after it takes that byte as its pair; 0x80, 0xFF and
        // a lead byte at the very end stay single units.
        qsizetype length = 1;
        // CR LF stays one unit, so one break is one editor position; a lone CR or LF is a unit of
        // its own.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            length = 2;
        else if (c >= 0x81 && c <= 0xFE && i + 1 < bytes.size())
            length = 2;
        out.append(bytes.mid(i, length));
        i += length;
    }
    return out;
}

// Pasted text: every CR LF, CR or LF is one break, and a break the user adds is
// CR LF.
Units unitsOfPaste(const QString& text) {
    Units out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF collapses to one break and every break, whatever its spelling, becomes CR LF:
        // pasting "a\rb" gives units a, CR LF, b.
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out.append("\r\n");
        } else {
            // Each other character is one unit holding its GBK bytes.
            out.append(formats::gbk::encode(text.mid(i, 1)));
        }
    }
    return out;
}

// Space-separated hex so failures show each byte, e.g. CR LF as 0d 0a.
QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}

// Every random choice of a run comes from this one seeded stream; the order of calls decides the
// script, so adding or reordering a draw changes what every seed produces.
class Rng {
public:
    explicit Rng(quint32 seed) : engine_(seed) {}
    // Modulo of the raw 32-bit output; n of 0 or less gives 0 without drawing, avoiding a modulo
    // by zero.
    int below(int n) { return n > 0 ? int(engine_() % quint32(n)) : 0; }
    // True for percent of 100 equally likely values: chance(8) holds when below(100) is 0..7.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(int(N))];
    }

private:
    std::mt19937 engine_;
};

// Each break spelling; files may mix them and pastes draw from them too.
const char* const kBreaks[] = {"\r\n", "\n", "\r"};
// Each is one UTF-16 unit, so one editor position.
const char16_t kChinese[] = {u'中', u'文', u'国', u'字', u'。', u'，'};
const char kAscii[] = {'a', 'b', 'x', 'Z', '0', ' '};

// 8% of files are empty; otherwise 1 to 7 lines of 0 to 5 characters, about half ASCII, 40%
// Chinese and 10% lone 0x80 or 0xFF bytes, with a line empty 30% of the time.
QByteArray generateFile(Rng& rng) {
    if (rng.chance(8)) return {};
    QByteArray file;
    const int lines = 1 + rng.below(7);
    for (int line = 0; line < lines; ++line) {
        const int length = rng.chance(30) ? 0 : 1 + rng.below(5);
        for (int i = 0; i < length; ++i) {
            const int kind = rng.below(20);
            if (kind < 10)
                file += rng.pick(kAscii);
            else if (kind < 18)
                file += formats::gbk::encode(QString(QChar(rng.pick(kChinese))));
            else
                file += rng.chance(50) ? char(0x80) : char(0xFF);  // bytes that start nothing
        }
        // Every line but the last ends in a random break; the last gets one half the time, so a
        // file may or may not end with a break.
        if (line + 1 < lines || rng.chance(50)) file += rng.pick(kBreaks);
    }
    return file;
}

// 1 to 5 pieces, each a break spelling (45%) or 1 to 3 characters, so a paste may hold adjacent
// breaks, and a CR piece followed by an LF piece reads as one break.
QString generatePaste(Rng& rng) {
    QString text;
    const int pieces = 1 + rng.below(5);
    for (int i = 0; i < pieces; ++i) {
        if (rng.chance(45)) {
            text += QString::fromLatin1(rng.pick(kBreaks));
        } else {
            const int length = 1 + rng.below(3);
            for (int k = 0; k < length; ++k)
                text += rng.chance(50) ? QChar(rng.pick(kAscii)) : QChar(rng.pick(kChinese));
        }
    }
    return text;
}

// One step of the undo history as the model knows it. Qt merges typed characters
// into the step before them, and removed characters likewise, by rules the model
// does not copy; so a step is undone only when it is known to be a step of its
// own (sealed), and typing after a step that may have taken it in unseals that.
struct Step {
    // Whole-document snapshots, so undo and redo restore a list instead of inverting an edit.
    Units before, after;
    // Only a sealed step is undone by the script.
    bool sealed;
    // Whether a following typed character or single removal may merge into this step; replace()
    // unseals such a step when one follows.
    bool takesTyping;
};

class Model {
public:
    // Splits the file as reading it does, with caret and anchor at 0, matching run() moving the
    // editor to the start.
    explicit Model(const QByteArray& file) : units(unitsOfFile(file)) {}

    Units units;
    int caret = 0;
    int anchor = 0;
    Units clipboard;
    QList<Step> undo, redo;

    int size() const { return int(units.size()); }
    int start() const { return std::min(caret, anchor); }
    int end() const { return std::max(caret, anchor); }
    bool selected() const { return caret != anchor; }
    // Walks back to just after the previous break; with units a, CR LF, b and p 3 it gives 2.
    int lineStart(int p) const {
        while (p > 0 && !isBreak(units[p - 1])) --p;
        return p;
    }
    // Walks forward to the next break's position or the end; the break itself stays after the
    // caret.
    int lineEnd(int p) const {
        while (p < size() && !isBreak(units[p])) ++p;
        return p;
    }
    // Clamps, so Left at 0 or Right at the end leaves the caret where it is.
    void moveTo(int p, bool keepAnchor) {
        caret = std::clamp(p, 0, size());
        if (!keepAnchor) anchor = caret;
    }

    // OwnStep edits form a sealed step; Typing and CharRemoval form unsealed ones, since Qt may
    // merge them.
    enum Kind { OwnStep, Typing, CharRemoval };
    // Replaces [from, to) with with, leaving the caret after it.
    void replace(int from, int to, const Units& with, Kind kind, bool takesTyping = false) {
        if (from == to && with.isEmpty()) return;  // the editor records nothing either
        // The snapshot before the edit becomes the step's before.
        const Units before = units;
        units.remove(from, to - from);
        for (qsizetype i = 0; i < with.size(); ++i) units.insert(from + i, with[i]);
        caret = anchor = from + int(with.size());
        // Any recorded edit empties redo, so a later redo has nothing of the model's to replay.
        redo.clear();
        if (kind == OwnStep) {
            undo.append({before, units, true, takesTyping});
            return;
        }
        // A typed character or single removal after a step that takes typing may have merged into
        // it, so that step can no longer be undone on its own.
        if (!undo.isEmpty() && undo.last().takesTyping) undo.last().sealed = false;
        // The edit itself is never sealed, so history() stops before it.
        undo.append({before, units, false, false});
    }
    void replaceSelection(const Units& with, Kind kind, bool takesTyping = false) {
        replace(start(), end(), with, kind, takesTyping);
    }
    Units selection() const { return units.mid(start(), end() - start()); }
};

class Script {
public:
    // The constructor draws the file before any step, so the file depends only on the seed.
    Script(quint32 seed, QPlainTextEdit* editor)
        : rng_(seed), editor_(editor), file_(generateFile(rng_)), model_(file_) {}

    // The first check includes the caret; later ones skip it after a history step, whose caret the
    // model copied from the editor.
    Run run(int steps) {
        Run out{file_, {}, {}};
        app::document::setBytes(editor_, file_);
        editor_->moveCursor(QTextCursor::Start);
        out.failure = check(true);
        // Stops at the first failure, so steps ends with the step that broke agreement.
        for (int i = 0; i < steps && out.failure.isEmpty(); ++i) {
            const bool synced = step(out.steps);
            out.failure = check(!synced);
        }
        return out;
    }

private:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(editor_, k, modifiers);
    }
    void type(QChar c) {
        // Sends the character as key text with no key code, so Chinese characters arrive as typed
        // input.
        QTest::sendKeyEvent(QTest::Click, editor_, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Sets anchor then position with KeepAnchor, so position may lie before anchor and the
    // selection's direction is kept.
    void setEditorCursor(int anchor, int position) {
        QTextCursor cursor(editor_->document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor_->setTextCursor(cursor);
    }
    // After undo and redo the caret is where the editor puts it.
    void syncCaret() {
        model_.caret = editor_->textCursor().position();
        model_.anchor = editor_->textCursor().anchor();
    }

    // One random step on both sides; true when the model took the editor's caret.
    bool step(QStringList& log) {
        Model& m = model_;
        // Roll bands: 14% Enter, 12% type, 12% Backspace, 10% Delete, 18% move, 10% select, 8%
        // paste, 4% copy or cut, 2% drag, 6% undo and 4% redo.
        const int roll = rng_.below(100);
        if (roll < 14) {
            const int where = rng_.below(4);  // as it is, at the line's start, end, or Enter
            if (where == 1) {
                key(Qt::Key_Home);
                m.moveTo(m.lineStart(m.caret), false);
            } else if (where == 2) {
                key(Qt::Key_End);
                m.moveTo(m.lineEnd(m.caret), false);
            }
            // Return and Enter each insert one CR LF unit; Shift is added 15% of the time and the
            // model treats it the same.
            const Qt::Key k = where == 3 ? Qt::Key_Enter : Qt::Key_Return;
            const Qt::KeyboardModifiers mods = rng_.chance(15) ? Qt::ShiftModifier : Qt::NoModifier;
            log << QStringLiteral("%1%2%3").arg(where == 1   ? "Home "
                                                : where == 2 ? "End "
                                                             : "",
                                                mods ? "Shift+" : "",
                                                k == Qt::Key_Enter ? "Enter" : "Return");
            key(k, mods);
            // A break is its own sealed step and never takes typing.
            m.replaceSelection({"\r\n"}, Model::OwnStep);
        } else if (roll < 26) {
            const QChar c = rng_.chance(70) ? QChar(rng_.pick(kAscii)) : QChar(rng_.pick(kChinese));
            log << QStringLiteral("type '%1'").arg(c);
            // Typing over a selection is its own sealed step; plain typing may merge with the
            // typing before it and is left unsealed.
            const bool over = m.selected();
            type(c);
            m.replaceSelection({formats::gbk::encode(QString(c))},
                               over ? Model::OwnStep : Model::Typing, true);
        } else if (roll < 38) {
            log << QStringLiteral("Backspace");
            key(Qt::Key_Backspace);
            // A selection goes as one sealed step; removing a break is a step of its own while
            // removing a character may merge; at 0 with no selection nothing is recorded.
            if (m.selected())
                m.replaceSelection({}, Model::OwnStep);
            else if (m.caret > 0)
                m.replace(m.caret - 1, m.caret, {},
                          isBreak(m.units[m.caret - 1]) ? Model::OwnStep : Model::CharRemoval);
        } else if (roll < 48) {
            log << QStringLiteral("Delete");
            key(Qt::Key_Delete);
            // Same rules as Backspace, on the unit after the caret; at the end with no selection
            // nothing is recorded.
            if (m.selected())
                m.replaceSelection({}, Model::OwnStep);
            else if (m.caret < m.size())
                m.replace(m.caret, m.caret + 1, {},
                          isBreak(m.units[m.caret]) ? Model::OwnStep : Model::CharRemoval);
        } else if (roll < 66) {
            move(log);
        } else if (roll < 76) {
            select(log);
        } else if (roll < 84) {
            // A new paste text 60% of the time, or whenever the model clipboard is empty;
            // otherwise the last copied or pasted text is pasted again.
            if (m.clipboard.isEmpty() || rng_.chance(60)) {
                const QString text = generatePaste(rng_);
                QApplication::clipboard()->setText(text);
                // The model keeps the paste as units with every break turned into CR LF.
                m.clipboard = unitsOfPaste(text);
                log << QStringLiteral("paste \"%1\"")
                           .arg(QString(text)
                                    .replace(u'\r', QStringLiteral("\\r"))
                                    .replace(u'\n', QStringLiteral("\\n")));
            } else {
                log << QStringLiteral("paste again");
            }
            key(Qt::Key_V, Qt::ControlModifier);
            // A paste takes typing: a typed character after it may merge into it.
            m.replaceSelection(m.clipboard, Model::OwnStep, true);
        } else if (roll < 88) {
            // Copy and cut need a selection; without one no log line is written and no further
            // draw is made.
            if (!m.selected()) return false;
            Units copied;
            // Every copied break becomes CR LF, so pasting it back writes CR LF even where the
            // file had LF or CR.
            for (const QByteArray& unit : m.selection())
                copied.append(isBreak(unit) ? QByteArray("\r\n") : unit);
            m.clipboard = copied;
            if (rng_.chance(50)) {
                log << QStringLiteral("Ctrl+C");
                key(Qt::Key_C, Qt::ControlModifier);
            } else {
                log << QStringLiteral("Ctrl+X");
                key(Qt::Key_X, Qt::ControlModifier);
                // Cut removes the selection as its own sealed step; copy changes no text.
                m.replaceSelection({}, Model::OwnStep);
            }
        } else if (roll < 90) {
            dragSelection(log);
        } else {
            return history(log, roll < 96);
        }
        return false;
    }

    // Moves the selection elsewhere as dropping a drag from the editor onto itself
    // does, with the same edits in one step: the selection goes, and its text comes
    // back as plain text at the drop point.
    void dragSelection(QStringList& log) {
        Model& m = model_;
        if (!m.selected()) return;
        const int before = m.start();
        const int after = m.size() - m.end();
        // Drop points are the before+1 positions up to the selection's start and the after+1 from
        // its end, never inside it: with start 2, end 4 and size 6, pick 0..2 gives 0..2 and pick
        // 3..5 gives 4..6.
        const int pick = rng_.below(before + after + 2);
        const int drop = pick <= before ? pick : m.end() + (pick - before - 1);
        log << QStringLiteral("drag to %1").arg(drop);

        // The editor cursor holds the same selection as the model, so its plain text is what
        // moves.
        QTextCursor selection = editor_->textCursor();
        const QString text = selection.selection().toPlainText();
        QTextCursor insertion(editor_->document());
        insertion.setPosition(drop);
        // One edit block makes removal and insertion a single undo step, matching the model's one
        // sealed step.
        insertion.beginEditBlock();
        selection.removeSelectedText();
        // The insertion cursor has shifted with the removal, so the text lands at the chosen drop
        // point.
        selection.setPosition(insertion.position());
        selection.insertFragment(QTextDocumentFragment::fromPlainText(text));
        insertion.endEditBlock();
        editor_->setTextCursor(selection);

        Units moved;
        // Breaks become CR LF here as in a copy, since the text comes back as plain text.
        for (const QByteArray& unit : m.selection())
            moved.append(isBreak(unit) ? QByteArray("\r\n") : unit);
        const int length = int(moved.size());
        const Units start = m.units;
        m.units.remove(m.start(), length);
        // The model shifts by hand: a drop after the selection moves back by its length, so drop 6
        // with length 2 inserts at 4.
        const int at = drop <= m.start() ? drop : drop - length;
        for (int i = 0; i < length; ++i) m.units.insert(at + i, moved[i]);
        // The model puts the caret just after the moved text, with no selection.
        m.caret = m.anchor = at + length;
        m.redo.clear();
        // Sealed and taking typing, like a paste.
        m.undo.append({start, m.units, true, true});
    }

    // A chain of undos, each of a step known to be one, or of redos.
    bool history(QStringList& log, bool back) {
        Model& m = model_;
        QList<Step>& from = back ? m.undo : m.redo;
        QList<Step>& to = back ? m.redo : m.undo;
        const int count = 1 + rng_.below(3);
        int done = 0;
        // Undo stops at the first unsealed step, since the editor may have merged it with its
        // neighbour; redo replays whatever undo moved across.
        for (; done < count && !from.isEmpty() && (!back || from.last().sealed); ++done) {
            log << (back ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Shift+Z"));
            key(Qt::Key_Z, back ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            const Step step = from.takeLast();
            // Restores the whole snapshot; the caret is not modelled here and is read back from
            // the editor afterwards.
            m.units = back ? step.before : step.after;
            to.append(step);
        }
        if (done > 0) syncCaret();
        // True tells run() to skip the caret check this time, as the model just copied the
        // editor's caret.
        return done > 0;
    }

    void move(QStringList& log) {
        Model& m = model_;
        switch (rng_.below(7)) {
            case 0:
                log << QStringLiteral("Left");
                key(Qt::Key_Left);
                // Left with a selection collapses to its start without moving further; Right
                // collapses to its end.
                m.moveTo(m.selected() ? m.start() : m.caret - 1, false);
                break;
            case 1:
                log << QStringLiteral("Right");
                key(Qt::Key_Right);
                m.moveTo(m.selected() ? m.end() : m.caret + 1, false);
                break;
            case 2:
                log << QStringLiteral("Home");
                key(Qt::Key_Home);
                m.moveTo(m.lineStart(m.caret), false);
                break;
            case 3:
                log << QStringLiteral("End");
                key(Qt::Key_End);
                m.moveTo(m.lineEnd(m.caret), false);
                break;
            case 4:
                log << QStringLiteral("Ctrl+Home");
                key(Qt::Key_Home, Qt::ControlModifier);
                m.moveTo(0, false);
                break;
            case 5:
                log << QStringLiteral("Ctrl+End");
                key(Qt::Key_End, Qt::ControlModifier);
                m.moveTo(m.size(), false);
                break;
            default: {
                // A caret set directly, anywhere from 0 to the size inclusive.
                const int to = rng_.below(m.size() + 1);
                log << QStringLiteral("caret to %1").arg(to);
                setEditorCursor(to, to);
                m.moveTo(to, false);
            }
        }
    }

    void select(QStringList& log) {
        Model& m = model_;
        switch (rng_.below(6)) {
            case 0:
                log << QStringLiteral("Shift+Left");
                key(Qt::Key_Left, Qt::ShiftModifier);
                // Shift moves only the caret; the anchor stays put.
                m.moveTo(m.caret - 1, true);
                break;
            case 1:
                log << QStringLiteral("Shift+Right");
                key(Qt::Key_Right, Qt::ShiftModifier);
                m.moveTo(m.caret + 1, true);
                break;
            case 2:
                log << QStringLiteral("Shift+Home");
                key(Qt::Key_Home, Qt::ShiftModifier);
                m.moveTo(m.lineStart(m.caret), true);
                break;
            case 3:
                log << QStringLiteral("Shift+End");
                key(Qt::Key_End, Qt::ShiftModifier);
                m.moveTo(m.lineEnd(m.caret), true);
                break;
            case 4:
                log << QStringLiteral("Ctrl+A");
                key(Qt::Key_A, Qt::ControlModifier);
                // The whole document selected, anchor at 0 and caret at the end.
                m.anchor = 0;
                m.caret = m.size();
                break;
            default: {
                const int from = rng_.below(m.size() + 1);
                const int to = rng_.below(m.size() + 1);
                log << QStringLiteral("select %1..%2").arg(from).arg(to);
                setEditorCursor(from, to);
                // Anchor and caret may come in either order, as setEditorCursor keeps them.
                m.anchor = from;
                m.caret = to;
            }
        }
    }

    // Bytes come first, through the program's document bytes; on a mismatch the message shows both
    // in hex and the caret is not compared.
    QString check(bool caretToo) const {
        const QByteArray expected = join(model_.units);
        const QByteArray actual = app::document::bytes(editor_);
        if (actual != expected)
            return QStringLiteral("bytes: expected %1\n       got      %2")
                .arg(hexOf(expected), hexOf(actual));
        const QTextCursor cursor = editor_->textCursor();
        // Position and anchor must both match, so a reversed selection counts as a difference.
        if (caretToo && (cursor.position() != model_.caret || cursor.anchor() != model_.anchor))
            return QStringLiteral("caret: expected %1 (anchor %2), got %3 (anchor %4)")
                .arg(model_.caret)
                .arg(model_.anchor)
                .arg(cursor.position())
                .arg(cursor.anchor());
        return {};
    }

    Rng rng_;
    QPlainTextEdit* editor_;
    QByteArray file_;
    Model model_;
};

}  // namespace

// Builds a Script for seed and runs it; the script loads the generated file into the editor with
// setBytes before its first check.
Run run(quint32 seed, int steps, QPlainTextEdit* editor) {
    return Script(seed, editor).run(steps);
}

// Steps joined with commas on one line, the file as spaced hex, then the failure text.
QString describe(quint32 seed, const Run& run) {
    return QStringLiteral("seed %1\nfile: %2\nsteps: %3\n%4")
        .arg(seed)
        .arg(hexOf(run.file), run.steps.join(QStringLiteral(", ")), run.failure);
}

}  // namespace line_end_model
