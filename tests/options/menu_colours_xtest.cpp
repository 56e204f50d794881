// The "编辑" menu on a real X screen in the window's own colours and in two
// presets, kept as screenshots.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/screen_checks.h"
#include "support/x_session.h"

namespace {

using widgets::MenuPainter;

// Every test starts the program with only the feedback answer line in its settings, and fails at
// once if no window manager appears, since the popup below must be mapped by one.
class MenuColoursOnScreen : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
        ASSERT_TRUE(testing_support::waitForWindowManager());
        start();
    }
};

TEST_F(MenuColoursOnScreen, EditMenuShowsEachSchemesColours) {
    // The cases run in order on one window, so each triggered scheme replaces the one before; the
    // first case shows the colours at start.
    const struct {
        const char* artefact;
        const char* item;  // nullptr: the colours at start
    } cases[] = {
        {"edit_menu_start_colours", nullptr},
        {"edit_menu_blue", "蓝色"},
        {"edit_menu_antique", "古朴"},
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QMenu* menu = window->editMenu;
    QList<QImage> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.artefact);
        // Switching the scheme before the popup opens, so the popup is painted in the new colours.
        if (c.item) window->menuItem(QString::fromUtf8(c.item))->trigger();
        const MenuPainter& painter = window->menuPainter;
        menu->popup(window->mapToGlobal(QPoint(200, 100)));
        ASSERT_TRUE(testing_support::waitUntil([&] { return menu->isVisible(); }));
        const QRect place = menu->geometry();
        const QRect item = menu->actionGeometry(window->menuItem(QStringLiteral("全选")))
                               .translated(place.topLeft());
        // A strip 6 pixels wide, ending 2 pixels inside the right edge of the "全选" item and
        // trimmed by 2 pixels top and bottom; for a 22-pixel item that is 6 × 18 = 108 pixels.
        const QRect page(item.right() - 8, item.top() + 2, 6, item.height() - 4);
        // Wait until the screen shows it, then keep it.
        ASSERT_TRUE(testing_support::waitUntil([&] {
            // Every pixel of the strip must lie within 2 of the page colour before the screen
            // counts as painted; a partial repaint keeps the wait going.
            return testing_support::pixelsNear(testing_support::grabScreen(), page,
                                               painter.pageColour(),
                                               2) == page.width() * page.height();
        }));
        const QImage screen = testing_support::keepScreenshot(QString::fromLatin1(c.artefact));
        const QImage shown = screen.copy(place);
        // The left column at mid-height of the grabbed menu must be exactly the Base colour.
        EXPECT_EQ(shown.pixelColor(0, shown.height() / 2),
                  formats::toQColor(painter.colour(MenuPainter::Base)));
        EXPECT_GT(testing_support::drawnPixels(screen, item), 20);  // the caption
        // Each scheme's image must differ from all earlier ones, so a trigger that left the
        // colours unchanged fails here.
        for (const QImage& other : seen) EXPECT_NE(shown, other);
        seen << shown;
        menu->close();
        // The next case waits for the popup to be gone, so that its popup opens fresh.
        ASSERT_TRUE(testing_support::waitUntil([&] { return !QApplication::activePopupWidget(); }));
    }
}

}  // namespace
