/*
 * Drives the two Martian menu items on a modified document and checks that the text converts both
 * ways, the document stays modified, and both the CRLF and the bare LF line end come back byte for
 * byte.
 */
#include <QAction>

#include "app/document_text.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"

namespace {

class MartianCommandsTest : public testing_support::AppTest {};

TEST_F(MartianCommandsTest, MenuItemsReplaceTheWholeDocumentAndKeepLineEnds) {
    testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
    start();
    app::document::setBytes(editor(),
                            QByteArray("\xce\xd2\xca\xc7\r\n\xd6\xd0\xb9\xfa\xc8\xcb\nok"));
    editor()->document()->setModified(true);
    window->menuItem(QStringLiteral("简体转火星"))->trigger();
    // The text view shows both line ends as plain newlines; the byte check after converting back
    // shows the CRLF was kept.
    EXPECT_EQ(app::document::text(editor()), QStringLiteral("涐媞\nф啯亽\nok"));
    EXPECT_TRUE(editor()->document()->isModified());
    window->menuItem(QStringLiteral("火星转简体"))->trigger();
    EXPECT_EQ(app::document::bytes(editor()),
              QByteArray("\xce\xd2\xca\xc7\r\n\xd6\xd0\xb9\xfa\xc8\xcb\nok"));
}

}  // namespace
