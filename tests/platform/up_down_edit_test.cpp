/*
 * Exercises widgets::UpDownEdit, a line edit for numbers 1 to 12 whose up and down arrows sit in a
 * separate widget placed right of it in the same parent. The fixture shows the parent and waits
 * for it to be exposed, so geometry and visibility checks reflect a real window. Tests cover
 * stepping typed text with clamping, stepping when the text is not a number, one textChanged per
 * arrow click, and the arrows tracking the box's position and visibility.
 */
#include "widgets/up_down_edit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/qstring_printer.h"

namespace {

class UpDownEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = new widgets::UpDownEdit(1, 12, &parent);
        // The box spans x 132 to 155, so its arrows are expected from x 156.
        box->setGeometry(132, 1, 24, 22);
        parent.resize(300, 40);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    QWidget parent;
    widgets::UpDownEdit* box = nullptr;
};

TEST_F(UpDownEditTest, ArrowsStepTheTypedNumberAndStopAtTheEnds) {
    // Out-of-range or padded text is brought into 1..12 and then stepped: 13 down gives 11 (held
    // at 12, then minus 1), 0 or -4 up gives 2, spaces around 7 are ignored, and at 12 or 1 a
    // further step stays put.
    struct {
        const char* before;
        int steps;
        const char* after;
    } const cases[] = {
        {"5", 1, "6"},    {"5", -1, "4"}, {"12", 1, "12"}, {"1", -1, "1"},
        {"13", -1, "11"}, {"0", 1, "2"},  {" 7 ", 1, "8"}, {"-4", 1, "2"},
    };
    for (const auto& c : cases) {
        box->setText(QString::fromUtf8(c.before));
        box->stepBy(c.steps);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.after)) << c.before << " " << c.steps;
    }
}

// Text that is not a number, or empty, steps from the last value the box held: 9 stepped to 10, so
// "x" up gives 11, then empty down gives 10.
TEST_F(UpDownEditTest, WithoutANumberTheLastPositionIsStepped) {
    box->setText(QStringLiteral("9"));
    box->stepBy(1);
    box->setText(QStringLiteral("x"));
    box->stepBy(1);
    EXPECT_EQ(box->text(), QStringLiteral("11"));
    box->setText(QString());
    box->stepBy(-1);
    EXPECT_EQ(box->text(), QStringLiteral("10"));
}

TEST_F(UpDownEditTest, ClickingTheArrowsChangesTheTextOncePerStep) {
    box->setText(QStringLiteral("3"));
    // Counts textChanged emissions; three clicks must give exactly three, so each step sets the
    // text once.
    QSignalSpy changes(box, &QLineEdit::textChanged);
    QTest::mouseClick(box->upArrow(), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("4"));
    QTest::mouseClick(box->downArrow(), Qt::LeftButton);
    QTest::mouseClick(box->downArrow(), Qt::LeftButton);
    EXPECT_EQ(box->text(), QStringLiteral("2"));
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(UpDownEditTest, ArrowsSitBesideTheBoxAndFollowIt) {
    const QWidget* arrows = box->upArrow()->parentWidget();
    EXPECT_EQ(arrows->parentWidget(), &parent);
    EXPECT_TRUE(arrows->isVisible());
    // The arrows start at the box's right edge, 132 + 24 = 156, with the box's top and its height
    // of 22.
    EXPECT_EQ(arrows->geometry(), QRect(156, 1, widgets::UpDownEdit::kArrowsWidth, 22));
    box->move(10, 5);
    // After the box moves to x 10, being 24 wide, the arrows start at 34 and follow its new top.
    EXPECT_EQ(arrows->geometry().topLeft(), QPoint(34, 5));
    box->hide();
    // Hiding the box hides the arrows too.
    EXPECT_FALSE(arrows->isVisible());
}

}  // namespace
