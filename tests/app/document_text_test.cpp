#include "app/document_text.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

namespace {

QByteArray hex(const char* h) {
    return QByteArray::fromHex(h);
}

TEST(DocumentText, UnchangedDocumentGivesBackItsBytes) {
    const QByteArray files[] = {
        QByteArray(),
        QByteArray("a\r\nb\r\n"),
        QByteArray("a\nb\n\nc"),
        QByteArray("a\rb\r\nc\nd"),
        QByteArray("\r\n\r\n"),
        QByteArray("x\0y\r\n", 5),
        hex("d6d00d0ab9fa0aff80fe51d6"),  // 中 CRLF 国 LF, invalid bytes, lone lead at end
    };
    for (const QByteArray& file : files) {
        QPlainTextEdit editor;
        document::setBytes(&editor, file);
        EXPECT_FALSE(editor.document()->isModified());
        EXPECT_EQ(document::bytes(&editor).toHex(' '), file.toHex(' '));
    }
}

TEST(DocumentText, AddedLinesEndInCrLf) {
    QPlainTextEdit editor;
    document::setBytes(&editor, QByteArray("a\nb"));
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\nc"));
    EXPECT_EQ(document::bytes(&editor), QByteArray("a\nb\r\nc"));
}

TEST(DocumentText, ReplacedTextKeepsEachLinesEnding) {
    QPlainTextEdit editor;
    document::setBytes(&editor, QByteArray("ab\ncd\r\nef\rgh"));
    editor.document()->setModified(true);
    document::replaceText(&editor, QStringLiteral("AB\nCD\nEF\nGH"));
    EXPECT_EQ(document::bytes(&editor), QByteArray("AB\nCD\r\nEF\rGH"));
    EXPECT_FALSE(editor.document()->isModified());
}

}  // namespace
