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

namespace {

TEST(DocumentText, ByteThresholdMatchesTheEncodedLength) {
    QString smileys;
    for (int i = 0; i < 600; ++i) smileys += QStringLiteral("\U0001F600");  // a pair: one '?'
    const QString texts[] = {
        QString(999, u'a'),
        QString(500, u'中'),
        QString(499, u'中') + u'a',
        QString(300, u'中') + QString(400, u'b'),
        smileys,
        QStringLiteral("ab\ncd\ne") + QString(994, u'x'),
    };
    for (const QString& text : texts) {
        QPlainTextEdit editor;
        editor.setPlainText(text);
        const qsizetype size = document::bytes(&editor).size();
        for (qsizetype n : {size - 1, size, size + 1}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(document::hasAtLeastBytes(&editor, n), size >= n);
        }
    }
}

TEST(DocumentText, ListenersSeeTheLineEndsOfALoadedText) {
    QPlainTextEdit editor;
    editor.document()->setModified(true);
    QByteArray seen;
    int modificationSignals = 0;
    QObject::connect(&editor, &QPlainTextEdit::textChanged,
                     [&] { seen = document::bytes(&editor); });
    QObject::connect(&editor, &QPlainTextEdit::modificationChanged,
                     [&](bool on) { modificationSignals += on ? 100 : 1; });
    document::setBytes(&editor, QByteArray("a\nb\rc"));
    EXPECT_EQ(seen, QByteArray("a\nb\rc"));
    EXPECT_EQ(modificationSignals, 1);
}

}  // namespace
