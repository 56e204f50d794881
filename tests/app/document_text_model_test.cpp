#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "app/document_text.h"
#include "support/editor_fixture.h"
#include "support/line_end_model.h"

namespace {

// A shown editor without wrapping, so Home and End mean the line.
class LineEndModel : public ::testing::Test {
protected:
    void SetUp() override {
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        editor.resize(400, 300);
        editor.show();
    }
    QPlainTextEdit editor;
};

// Generated files and random edit scripts through the keyboard and clipboard: the
// document's bytes equal the byte-level model's after every step. A failure names
// its seed; TAVELUN_LINE_END_SEED=<seed> runs that one alone.
TEST_F(LineEndModel, EditsAgreeWithTheByteModel) {
    bool single = false;
    const quint32 only = qEnvironmentVariableIntValue("TAVELUN_LINE_END_SEED", &single);
    const quint32 first = single ? only : 1;
    const quint32 count = single ? 1 : 400;
    int failures = 0;
    for (quint32 seed = first; seed < first + count && failures < 3; ++seed) {
        const line_end_model::Run run = line_end_model::run(seed, 40, &editor);
        if (run.failure.isEmpty()) continue;
        ++failures;
        ADD_FAILURE() << qPrintable(line_end_model::describe(seed, run));
    }
}

}  // namespace

namespace {

using MainEditorLineEnds = testing_support::EditorTest;

// The main window's editor, with its focus and key handling: Return on an empty
// line after an LF line adds a line, and Backspace takes it away again.
TEST_F(MainEditorLineEnds, ReturnAndBackspaceOnAnEmptyLine) {
    setDocument(QByteArray("a\n\nb"));
    editor()->setFocus();
    select(2, 2);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(documentBytes(), QByteArray("a\n\r\n\nb"));
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_EQ(documentBytes(), QByteArray("a\n\nb"));
}

}  // namespace
