// The real program on a real screen: open a GBK file through the "文件" menu, edit
// it, save it with Ctrl+B, and check the bytes on disk and the settings file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/feedback_answer.h"
#include "support/program_run.h"
#include "support/x_session.h"

using testing_support::DocumentProgram;
using testing_support::eventually;
using testing_support::fileBytes;

namespace {

TEST(DocumentsEndToEnd, OpenEditSaveThroughTheFileMenu) {
    DocumentProgram app(testing_support::feedbackAnswerFile());
    ASSERT_TRUE(app.running());
    const QString document = QDir(app.folder()).filePath(QStringLiteral("note.txt"));
    const QByteArray original =
        formats::gbk::encode(QStringLiteral("中文第一行\r\nsecond line\nthird")) +
        QByteArray("\x80", 1);
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    ASSERT_TRUE(app.waitForMainWindow());

    ASSERT_TRUE(app.openThroughMenu(document));
    const QByteArray storedPath = formats::gbk::encode(QStringLiteral("文件路径=") + document);
    ASSERT_TRUE(eventually([&] { return app.settingsFile().contains(storedPath); }));

    // Type at the end of the text and save with Ctrl+B.
    app.typeAtEnd(QStringLiteral("XYZ"));
    app.key(QStringLiteral("ctrl+b"));
    const QByteArray expected = original + "XYZ";
    EXPECT_TRUE(eventually([&] { return fileBytes(document) == expected; }))
        << fileBytes(document).toHex(' ').toStdString();

    const QByteArray stored = app.settingsFile();
    EXPECT_TRUE(stored.contains(formats::gbk::encode(QStringLiteral("初始目录=") + document)));
    EXPECT_TRUE(stored.contains(storedPath));

    // Nothing is left unsaved: the close button ends the program.
    app.clickClose();
    ASSERT_TRUE(eventually([&] { return !app.running(); }));
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0);
}

// Alt+F4 is the window manager's close: with typed text unsaved the program asks
// first and stays; "不保存" then ends it.
TEST(DocumentsEndToEnd, WindowManagerCloseAsksAboutUnsavedText) {
    DocumentProgram app(testing_support::feedbackAnswerFile());
    ASSERT_TRUE(app.waitForMainWindow());
    app.typeAtEnd(QStringLiteral("XYZ"));
    // The question has no title of its own: found by its size.
    std::optional<testing_support::XWindow> question;
    ASSERT_TRUE(app.shortcut(QStringLiteral("alt+F4"), [&] {
        for (const auto& w :
             testing_support::programWindows(testing_support::ProgramRun::kWindowClass))
            if (w.viewable && w.geometry.size() == QSize(401, 302)) question = w;
        return question.has_value();
    }));
    EXPECT_TRUE(app.running());
    testing_support::clickAt(question->geometry.topLeft() + QPoint(48, 189));
    ASSERT_TRUE(eventually([&] { return !app.running(); }));
    EXPECT_EQ(app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.process().exitCode(), 0);
}

}  // namespace
