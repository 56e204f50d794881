// A view holding a line too long to wrap is painted from the glyphs in view
// only: it must look exactly as the editor's own paint of the same text.
#include "widgets/long_line_painter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>

#include "widgets/edit_box_modes.h"

namespace {

using widgets::kLongestWrappedLine;

// Words, Chinese, punctuation and tabs, to n characters.
QString lineOf(qsizetype n) {
    QString line;
    for (int i = 0; line.size() < n; ++i)
        line += (i % 7 == 3) ? QStringLiteral("\t制表") : QStringLiteral("中文 text，%1。").arg(i);
    return line.left(n);
}

class LongLinePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A steady caret: a blink between two grabs of the same view would tell them apart.
        flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        auto* row = new QHBoxLayout(&window);
        for (QPlainTextEdit* box : {&ours, &bare}) {
            QFont font(QStringLiteral("宋体-PUA"));
            font.setPixelSize(20);
            box->setFont(font);
            box->setFixedSize(380, 200);
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            row->addWidget(box);
        }
        widgets::followLongLines(&ours);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override { QApplication::setCursorFlashTime(flashTime); }

    // The same step on both boxes.
    void onBoth(const std::function<void(QPlainTextEdit*)>& step) {
        step(&ours);
        step(&bare);
    }

    // Each box as it paints itself with the caret showing.
    QImage view(QPlainTextEdit* box) {
        box->setFocus();
        QApplication::processEvents();
        return box->viewport()->grab().toImage();
    }

    int flashTime = 0;
    QWidget window;
    QPlainTextEdit ours;
    QPlainTextEdit bare;
};

TEST_F(LongLinePainterTest, ViewLooksAsTheEditorPaintsIt) {
    const QString text =
        QStringLiteral("first\n") + lineOf(3 * kLongestWrappedLine) + QStringLiteral("\nlast");
    onBoth([&](QPlainTextEdit* box) { box->setPlainText(text); });
    ASSERT_TRUE(widgets::holdsLongLine(&ours));
    const auto caretAt = [](int position) {
        return [position](QPlainTextEdit* box) {
            QTextCursor cursor(box->document());
            cursor.setPosition(position);
            box->setTextCursor(cursor);
        };
    };
    const auto scrollTo = [](double part) {
        return [part](QPlainTextEdit* box) {
            QScrollBar* bar = box->horizontalScrollBar();
            bar->setValue(int(bar->maximum() * part));
        };
    };
    const int inLine = 6 + kLongestWrappedLine;
    struct Step {
        const char* name;
        std::function<void(QPlainTextEdit*)> apply;
    } const steps[] = {
        {"at the start", caretAt(8)},
        {"scrolled to the middle", scrollTo(0.5)},
        {"caret in view",
         [&](QPlainTextEdit* box) {
             caretAt(inLine)(box);
             box->ensureCursorVisible();
         }},
        {"a letter typed", [](QPlainTextEdit* box) { QTest::keyClick(box, Qt::Key_W); }},
        {"a word pasted over",
         [](QPlainTextEdit* box) { box->insertPlainText(QStringLiteral("中间")); }},
        {"another font",
         [](QPlainTextEdit* box) {
             QFont font(QStringLiteral("黑体"));
             font.setPixelSize(14);
             box->setFont(font);
         }},
        {"scrolled to the end", scrollTo(1)},
        {"a selection",
         [&](QPlainTextEdit* box) {
             QTextCursor cursor = box->textCursor();
             cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5);
             box->setTextCursor(cursor);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        onBoth(step.apply);
        ASSERT_EQ(ours.horizontalScrollBar()->value(), bare.horizontalScrollBar()->value());
        const QImage mine = view(&ours);
        EXPECT_EQ(mine, view(&bare));
        // Painted again from the glyphs kept, as a blink of the caret does.
        EXPECT_EQ(view(&ours), mine);
    }
}

}  // namespace
