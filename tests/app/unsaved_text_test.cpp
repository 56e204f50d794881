// Typed text that is not yet saved must still count as unsaved after the
// commands that rewrite the whole document, so that closing asks first.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "app/document_commands.h"
#include "app/save_changes_window.h"
#include "support/editor_fixture.h"
#include "widgets/picture_button.h"

namespace {

using testing_support::EditorTest;

class UnsavedTextTest : public EditorTest {};

TEST_F(UnsavedTextTest, WholeDocumentConversionsKeepTypedTextUnsaved) {
    for (const char* caption : {"简体转繁体", "繁体转简体", "简体转火星", "火星转简体"}) {
        setDocument("");
        editor()->setFocus();
        QTest::keyClicks(editor(), QStringLiteral("typed text "));
        editor()->insertPlainText(QStringLiteral("简单"));
        ASSERT_TRUE(app::isDocumentModified()) << caption;
        choose(caption);
        EXPECT_TRUE(app::isDocumentModified()) << caption << ": the typed text now looks saved";
        // The conversion can be taken back like any other edit.
        EXPECT_TRUE(editor()->document()->isUndoAvailable()) << caption;
    }
}

TEST_F(UnsavedTextTest, CloseAfterConversionStillAsks) {
    setDocument("");
    editor()->setFocus();
    QTest::keyClicks(editor(), QStringLiteral("typed text "));
    editor()->insertPlainText(QStringLiteral("简单"));
    choose("简体转繁体");
    bool asked = false;
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        SaveChangesWindow* w = widgets::findOpen<SaveChangesWindow>();
        if (!w || !w->isVisible()) return;
        asked = true;
        w->returnButton->click();
    });
    answer.start();
    window->onCloseButtonClicked();
    EXPECT_TRUE(asked) << "closing ended the program without asking about the typed text";
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
