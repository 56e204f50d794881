#include <QAction>
#include <QTest>
#include <QTextCursor>

#include "app/document_text.h"
#include "platform/gbk.h"
#include "support/app_fixture.h"

namespace {

using testing_support::AppTest;

class ConversionCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->setFocus();
    }

    void setDocument(const char* utf8) {
        document::setBytes(editor(), gbk::encode(QString::fromUtf8(utf8)));
    }
    QByteArray documentBytes() const { return document::bytes(editor()); }
    static QByteArray g(const char* utf8) { return gbk::encode(QString::fromUtf8(utf8)); }

    void select(int start, int end) {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }

    void choose(const char* caption) { window->menuItem(QString::fromUtf8(caption))->trigger(); }
};

TEST_F(ConversionCommandsTest, CaseOfTheSelectionOnly) {
    setDocument("12abc中文xyz34 end");
    select(2, 10);
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), g("12ABC中文XYZ34 end"));
    EXPECT_EQ(editor()->textCursor().selectedText(), QStringLiteral("ABC中文XYZ"));
    EXPECT_TRUE(editor()->hasFocus());

    setDocument("錒HELLO");
    select(0, 3);
    choose("大写转小写");
    EXPECT_EQ(documentBytes(), g("錒heLLO"));
}

TEST_F(ConversionCommandsTest, CaseWithoutSelectionChangesNothing) {
    setDocument("abc");
    select(1, 1);
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), QByteArray("abc"));
    EXPECT_FALSE(editor()->document()->isModified());
    EXPECT_TRUE(editor()->hasFocus());
}

TEST_F(ConversionCommandsTest, CaseOverLinesKeepsEachLineEnd) {
    document::setBytes(editor(), QByteArray("ab\ncd\r\nef\rgh"));
    editor()->selectAll();
    choose("小写转大写");
    EXPECT_EQ(documentBytes(), QByteArray("AB\nCD\r\nEF\rGH"));
}

TEST_F(ConversionCommandsTest, ChineseConversionsTakeTheWholeDocument) {
    document::setBytes(editor(), g("汉字\n头发 OK\r\n"));
    select(0, 1);
    choose("简体转繁体");
    EXPECT_EQ(documentBytes(), g("漢字\n頭髮 OK\r\n"));
    EXPECT_FALSE(editor()->hasFocus());

    choose("繁体转简体");
    EXPECT_EQ(documentBytes(), g("汉字\n头发 OK\r\n"));

    setDocument("");
    choose("简体转繁体");
    EXPECT_TRUE(documentBytes().isEmpty());
}

}  // namespace
