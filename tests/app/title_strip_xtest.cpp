// Clicks the title-strip buttons of the main window on a real X screen, with
// the real pointer, and finds each menu popped up beside it.
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>

#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/title_strip_buttons.h"
#include "support/x_session.h"
#include "widgets/picture_button.h"

namespace {

// The fake services, but the pointer is the X server's.
class ScreenPointer : public fake::System {
public:
    QPoint cursorPosition() override { return QCursor::pos(); }
};

class TitleStripOnScreen : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        platform::install({&fake.dialogs, &fake.files, &pointer, &fake.shell, &fake.appearance});
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
        ASSERT_TRUE(testing_support::waitForWindowManager());
        start();
    }

    ScreenPointer pointer;
};

TEST_F(TitleStripOnScreen, EachButtonPopsItsMenuAtTheCursorOffset) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto& b : testing_support::kTitleStripButtons) {
        SCOPED_TRACE(b.name);
        widgets::PictureButton* button = window->*b.button;
        const QPoint centre = button->mapToGlobal(button->rect().center());
        QCursor::setPos(centre);
        ASSERT_TRUE(testing_support::waitUntil([&] { return QCursor::pos() == centre; }));

        const QImage before = testing_support::grabScreen();
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu* menu = window->*b.menu;
        ASSERT_TRUE(testing_support::waitUntil([&] { return menu->isVisible(); }));
        EXPECT_EQ(QApplication::activePopupWidget(), menu);
        const QPoint corner = testing_support::menuCorner(centre, b.offsetX);
        EXPECT_EQ(menu->geometry().topLeft(), corner);
        // Where the X server has it too.
        EXPECT_TRUE(testing_support::waitUntil([&] {
            for (const auto& w : testing_support::programWindows(QStringLiteral("tavelun_xtests")))
                if (w.viewable && w.geometry == QRect(corner, menu->size())) return true;
            return false;
        }));
        // It is drawn on the screen there.
        const QRect place(corner, menu->size());
        EXPECT_TRUE(testing_support::waitUntil(
            [&] { return testing_support::grabScreen().copy(place) != before.copy(place); }));
        if (menu == window->fileMenu)
            testing_support::keepScreenshot(QStringLiteral("title_strip_file_menu"));
        menu->close();
        ASSERT_TRUE(testing_support::waitUntil([&] { return !QApplication::activePopupWidget(); }));
    }
}

}  // namespace
