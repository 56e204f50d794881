#pragma once
// A started main window with its document editor at hand: set the document,
// select a range and choose menu items by their captions.

#include <QAction>
#include <QTest>
#include <QTextCursor>

#include "app/document_text.h"
#include "formats/gbk.h"
#include "support/app_fixture.h"

namespace testing_support {

class EditorTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static QByteArray g(const char* utf8) { return formats::gbk::encode(QString::fromUtf8(utf8)); }
    void setDocument(const QByteArray& gbkBytes) { app::document::setBytes(editor(), gbkBytes); }
    void setDocument(const char* utf8) { setDocument(g(utf8)); }
    QByteArray documentBytes() const { return app::document::bytes(editor()); }
    QString text() const { return editor()->toPlainText(); }
    QString selected() const { return editor()->textCursor().selectedText(); }

    void select(int start, int end) {
        QTextCursor cursor(editor()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        editor()->setTextCursor(cursor);
    }

    void choose(const char* caption) { window->menuItem(QString::fromUtf8(caption))->trigger(); }
};

}  // namespace testing_support
