#pragma once
// A started main window with the multi-view reader opened from its menu; panes
// filled through their menu items on the fake platform.

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include "app/document_text.h"
#include "reader/multi_reader_window.h"
#include "support/app_fixture.h"

namespace testing_support {

inline const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

inline platform::FontChoice fontChoice(const char* face, int size, bool bold, QRgb colour) {
    platform::FontChoice choice;
    choice.font.face = u(face);
    choice.font.size = size;
    choice.font.bold = bold;
    choice.font.italic = !bold;
    choice.font.angle = 900;  // a dialog's angle is never applied
    choice.colour = colour;
    return choice;
}

class ReaderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }

    MultiReaderWindow* open() {
        window->menuItem(QStringLiteral("多面阅读"))->trigger();
        reader = widgets::findOpen<MultiReaderWindow>();
        if (reader) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(reader));
        }
        return reader;
    }

    void choose(const QString& caption) {
        QAction* item = reader->menuItem(caption);
        ASSERT_TRUE(item) << caption.toStdString();
        item->trigger();
    }
    void choose(const char* caption) { choose(u(caption)); }

    // Opens the file into pane n through its menu item, the dialog confirmed;
    // returns once the open has ended or shows its first lines.
    void openInto(int n, const QString& path) {
        fake.dialogs.fileDialogAnswers << path;
        choose(QStringLiteral("打开第%1面").arg(u(kNumerals[n - 1])));
        waitForOpenToShow(reader->pane(n));
    }

    QByteArray paneBytes(int n) const { return app::document::bytes(reader->pane(n)); }
    QColor textColour(int n) const { return reader->pane(n)->palette().color(QPalette::Text); }
    QColor background(int n) const { return reader->pane(n)->palette().color(QPalette::Base); }

    // Every pane n in `untouched` is as the window's definition builds it.
    void expectDefault(std::initializer_list<int> untouched) {
        for (int n : untouched) {
            SCOPED_TRACE(n);
            QPlainTextEdit* box = reader->pane(n);
            EXPECT_TRUE(box->document()->isEmpty());
            EXPECT_EQ(box->font().family(), QStringLiteral("宋体"));
            EXPECT_EQ(box->font().pixelSize(), 21);
            EXPECT_EQ(box->font().weight(), QFont::Normal);
            EXPECT_FALSE(box->font().italic());
            EXPECT_EQ(textColour(n), QColor(Qt::black));
            EXPECT_EQ(background(n), QColor(Qt::white));
        }
    }

    MultiReaderWindow* reader = nullptr;
};

}  // namespace testing_support
