// Where the framework puts a window it opens modal and without an owner.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "support/app_fixture.h"
#include "support/modal_driver.h"

namespace {

using testing_support::AppTest;

class ModalPlacementTest : public AppTest {};

// The MP3 player places itself; the others are centred on the screen.
TEST_F(ModalPlacementTest, WindowKeepsItsOwnPlaceElseIsCentred) {
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* item;
        const char* title;
        std::optional<QPoint> place;  // none: centred
    } cases[] = {
        {"mp3播放", "MP3播放器", QPoint(50, 50)},
        {"界面颜色", "背景颜色选择", std::nullopt},
        {"背景颜色", "背景颜色选择", std::nullopt},
        {"关于", "关于 Tavelun", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QString title;
        QPoint shownAt;
        QRect own;
        testing_support::whenModal<widgets::FormWindow>([&](widgets::FormWindow* w) {
            title = w->windowTitle();
            shownAt = w->pos();
            own = w->rect();
            w->closeWindow();
        });
        window->menuItem(QString::fromUtf8(c.item))->trigger();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(shownAt, c.place.value_or(screen.center() - own.center()));
    }
}

}  // namespace
