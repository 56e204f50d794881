/*
 * Drives the editor's three selection commands through the fixture: it sets a document, selects a
 * range, picks a menu item by its visible text, and inspects the fake shell's list of opened
 * addresses. It also checks who holds keyboard focus afterwards, so a command must hand focus back
 * to the editor only when it actually opens something.
 */
#include <QLineEdit>

#include "support/editor_fixture.h"
#include "support/qstring_printer.h"
#include "tools/web_addresses.h"

namespace {

// All editor, window, selection and fake-shell helpers come from EditorTest.
class WebCommandsTest : public testing_support::EditorTest {};

// The visible texts of the three menu items that act on the selection, matched by choose().
const char* const kSelectionItems[] = {"打开网址", "搜索相关信息", "搜索该字(词)意思"};

TEST_F(WebCommandsTest, NothingSelectedOpensNothingAndLeavesTheFocus) {
    setDocument("www.example.com");
    // An empty selection: start and end at the same position.
    select(3, 3);
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The wait is needed because focus can only be checked once the other window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    for (const char* item : kSelectionItems) {
        choose(item);
        EXPECT_TRUE(fake.shell.opened.isEmpty()) << item;
        // Nothing was opened, so the command must not pull focus back to the editor.
        EXPECT_TRUE(elsewhere.hasFocus()) << item;
    }
}

TEST_F(WebCommandsTest, SelectionGoesOutAndTheFocusComesBack) {
    // The double blank, the CR LF pair and the lone LF let the rows check that the selection is
    // passed on as written.
    setDocument(QByteArray("see  www.example.com/a b\r\nnext\nline&x"));
    // From and to are selection offsets in which each line break, CR LF included, counts as one
    // position; for example, 5 to 32 ends after "li" of the third line, and 21 to 36 ends after
    // "x".
    const struct {
        const char* item;
        int from;
        int to;
        QString address;
    } rows[] = {
        // Unchanged: blanks and each line's own break kept, no scheme added.
        {"打开网址", 5, 24, QStringLiteral("www.example.com/a b")},
        {"打开网址", 5, 32, QStringLiteral("www.example.com/a b\r\nnext\nli")},
        {"搜索相关信息", 21, 36,
         tools::searchAddress(tools::Search::Web, QStringLiteral("a b\r\nnext\nline&x"))},
        {"搜索该字(词)意思", 0, 3, tools::searchAddress(tools::Search::Dictionary, "see")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        fake.shell.opened.clear();
        select(row.from, row.to);
        // Focus is moved to the window first, so the check that the editor has focus proves the
        // command gave it back.
        window->setFocus();
        choose(row.item);
        // Exactly one address is opened per command, and it is never altered, not even by adding a
        // scheme.
        EXPECT_EQ(fake.shell.opened, QStringList{row.address});
        EXPECT_TRUE(editor()->hasFocus());
    }
    // The searches' addresses end in the encoded text of the line breaks.
    EXPECT_TRUE(rows[2].address.endsWith(QStringLiteral("a%20b%0D%0Anext%0Aline%26x")));
}

TEST_F(WebCommandsTest, ChineseIsSearchedAsItsGbkBytes) {
    setDocument("查中文");
    // Selects only the middle character, so the Dictionary search value is its two GBK bytes, not
    // UTF-8.
    select(1, 2);
    choose("搜索该字(词)意思");
    EXPECT_EQ(
        fake.shell.opened,
        QStringList{QStringLiteral(
            "http://www.baidu.com/baidu?ie=gb2312&bs=&sr=&z=&ct=1048576&cl=3&f=8&word=%D6%D0")});
}

}  // namespace
