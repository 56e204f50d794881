// The MP3 player window on the fake playback service: its units and menu, and
// exactly which requests its buttons, menu items and dialog make.

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "media/mp3_player_window.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "widgets/transparent_label.h"

using fake::Mp3Request;
using testing_support::AppTest;
using testing_support::whenOpen;

namespace {

// Fixture for the MP3 player tests. The main window, `fake` and `start()` come from AppTest, and
// each test calls `start()` itself before it opens the player through the main window's menu.
class Mp3PlayerTest : public AppTest {
protected:
    // Opens the player from the main window's menu, runs `act` on it while its
    // modal loop runs, then lets it close. False if the menu item did not wait
    // for the window.
    void withPlayer(const std::function<void(Mp3PlayerWindow*)>& act) {
        // Records whether the callback ran at all. If the menu item returns without the player
        // ever opening, it stays false and the EXPECT_TRUE after the trigger reports it.
        bool acted = false;
        // Registered before the trigger because the player runs its own modal loop inside
        // `trigger()`. Code written after the trigger would only run once the window had already
        // closed.
        whenOpen<Mp3PlayerWindow>([&](Mp3PlayerWindow* player) {
            act(player);
            acted = true;
            // Closes the player only if `act` left it open, so a callback may close the window
            // itself. Without a close here the modal loop would not end and `trigger()` would not
            // return.
            if (widgets::findOpen<Mp3PlayerWindow>()) player->onExitMenuItem();
        });
        window->menuItem(QStringLiteral("mp3播放"))->trigger();
        // The menu item returns only once the player has closed.
        EXPECT_TRUE(acted);
        // No player may remain after the trigger returns, so each call leaves the next one to a
        // newly opened window.
        EXPECT_FALSE(widgets::findOpen<Mp3PlayerWindow>());
    }

    // Looks for an exact text match, ampersand included, in the first menu of the player's menu
    // bar. It returns null when no item matches, and the callers dereference the result without
    // checking.
    static QAction* fileMenuItem(Mp3PlayerWindow* player, const QString& text) {
        for (QAction* a : player->menuBar->actions().first()->menu()->actions())
            if (a->text() == text) return a;
        return nullptr;
    }
};

TEST_F(Mp3PlayerTest, OpensModalWithoutOwnerWithItsUnitsAndMenu) {
    start();
    withPlayer([](Mp3PlayerWindow* player) {
        EXPECT_EQ(player->windowTitle(), QStringLiteral("MP3播放器"));
        EXPECT_EQ(player->parentWidget(), nullptr);
        EXPECT_TRUE(player->isModal());
        // 217 x 119 is the whole window, menu bar included. The unit geometries below are in their
        // parent's coordinates.
        EXPECT_EQ(player->size(), QSize(217, 119));

        const auto* label = player->findChild<widgets::TransparentLabel*>("透明标签1");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->caption(), QStringLiteral("在此选择播放的MP3文件："));
        const auto* box = player->findChild<QLineEdit*>("编辑框1");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(box->geometry(), QRect(6, 24, 173, 20));
        // Expected name, caption and geometry of each button. Because the geometry is relative to
        // the parent, the loop maps each button into window coordinates separately before checking
        // where it sits.
        struct {
            const char* name;
            const char* caption;
            QRect place;
        } const buttons[] = {{"按钮3", "...", {183, 24, 26, 20}},
                             {"按钮1", "播放MP3", {16, 56, 64, 24}},
                             {"按钮2", "停止播放", {104, 56, 64, 24}}};
        for (const auto& b : buttons) {
            const auto* button = player->findChild<QPushButton*>(QString::fromUtf8(b.name));
            ASSERT_TRUE(button) << b.name;
            EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
            EXPECT_EQ(button->geometry(), b.place);
            // Units sit below the menu bar, inside the window.
            const QRect inWindow(button->mapTo(player, QPoint()), button->size());
            // QRect::bottom() is top + height - 1. A unit whose top is on the menu bar's last row
            // therefore still passes.
            EXPECT_GE(inWindow.top(), player->menuBar->geometry().bottom());
            EXPECT_TRUE(player->rect().contains(inWindow)) << b.name;
        }

        const QList<QAction*> menus = player->menuBar->actions();
        ASSERT_EQ(menus.size(), 1);
        EXPECT_EQ(menus[0]->text(), QStringLiteral("文件(&F)"));
        QStringList items;
        for (const QAction* a : menus[0]->menu()->actions())
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, (QStringList{"播放MP3(&P)", "停止播放", "-", "退出(&X)"}));
        // Only the play item is checked for a shortcut here. ShortcutPlaysLikeTheButton checks
        // that Ctrl+M actually reaches the service.
        EXPECT_EQ(fileMenuItem(player, QStringLiteral("播放MP3(&P)"))->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key_M));
    });
}

TEST_F(Mp3PlayerTest, ButtonsAndMenuItemsAskTheServiceWithTheBoxUnexamined) {
    start();
    struct Case {
        const char* what;
        QString typed;
        std::function<void(Mp3PlayerWindow*)> press;
        Mp3Request::Kind kind;
    };
    // `click` and `choose` each build an action from a name, so every case carries how it presses
    // alongside what it types.
    const auto click = [](const char* name) {
        return [name](Mp3PlayerWindow* p) {
            QTest::mouseClick(p->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
        };
    };
    const auto choose = [](const char* text) {
        return [text](Mp3PlayerWindow* p) { fileMenuItem(p, QString::fromUtf8(text))->trigger(); };
    };
    // The typed text ranges from empty to text that is no file name at all. Every case still
    // expects exactly one request of its kind, so the window passes the box on without examining
    // it.
    const Case cases[] = {
        {"play button, empty box", QString(), click("按钮1"), Mp3Request::Play},
        {"play button, typed name", QStringLiteral("/音乐/歌 1.mp3"), click("按钮1"),
         Mp3Request::Play},
        {"play item, name of no file", QStringLiteral("nothing-here.mp3"), choose("播放MP3(&P)"),
         Mp3Request::Play},
        {"play item, not a file name at all", QStringLiteral("  \" | ; "), choose("播放MP3(&P)"),
         Mp3Request::Play},
        {"stop button, nothing playing", QString(), click("按钮2"), Mp3Request::Stop},
        {"stop item", QStringLiteral("x.mp3"), choose("停止播放"), Mp3Request::Stop},
    };
    for (const Case& c : cases) {
        // Cleared for each case so the size check counts only that case's requests.
        fake.mp3.requests.clear();
        withPlayer([&](Mp3PlayerWindow* player) {
            player->fileNameBox->setText(c.typed);
            c.press(player);
        });
        ASSERT_EQ(fake.mp3.requests.size(), 1) << c.what;
        const Mp3Request& r = fake.mp3.requests[0];
        EXPECT_EQ(r.kind, c.kind) << c.what;
        // Stop requests are checked only for their kind. For Play, `times` must be 1 and
        // `fileName` must equal the typed text exactly, the empty string included.
        if (c.kind == Mp3Request::Play) {
            EXPECT_EQ(r.times, 1) << c.what;
            EXPECT_EQ(r.fileName, c.typed) << c.what;
        }
    }
    // Checked once, after all the cases: no case may have shown a message box.
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

TEST_F(Mp3PlayerTest, ShortcutPlaysLikeTheButton) {
    start();
    withPlayer([](Mp3PlayerWindow* player) {
        player->fileNameBox->setText(QStringLiteral("a.mp3"));
        player->activateWindow();
        // A window shortcut fires only in the active window; under load the
        // activation can land after this handler runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(player));
        QTest::keyClick(player, Qt::Key_M, Qt::ControlModifier);
    });
    // Exactly one request: the shortcut must not also fire through the button or reach the service
    // twice.
    ASSERT_EQ(fake.mp3.requests.size(), 1);
    EXPECT_EQ(fake.mp3.requests[0].fileName, QStringLiteral("a.mp3"));
}

TEST_F(Mp3PlayerTest, BrowseWritesTheDialogsNameEvenWhenCancelled) {
    start();
    // The fake dialog answers in order: the path for the first click, and nullopt (a cancel) for
    // the second.
    fake.dialogs.fileDialogAnswers = {QStringLiteral("/home/u/歌.mp3"), std::nullopt};
    withPlayer([](Mp3PlayerWindow* player) {
        player->fileNameBox->setText(QStringLiteral("typed.mp3"));
        player->browseButton->click();
        EXPECT_EQ(player->fileNameBox->text(), QStringLiteral("/home/u/歌.mp3"));
        player->fileNameBox->setText(QStringLiteral("typed again.mp3"));
        // Cancelled: the dialog keeps the name it had, and that goes in.
        player->browseButton->click();
        EXPECT_EQ(player->fileNameBox->text(), QStringLiteral("/home/u/歌.mp3"));
    });
    // Both clicks showed a dialog. Only the first dialog's request fields are checked.
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 2);
    const platform::FileDialogRequest& shown = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, platform::FileDialogKind::Open);
    EXPECT_EQ(shown.filter, QStringLiteral("MP3音频(*.mp3)|*.mp3"));
    EXPECT_EQ(shown.title, QString());
    EXPECT_EQ(shown.initialFolder, QString());
    // Browsing only fills the box; it makes no request to the playback service.
    EXPECT_TRUE(fake.mp3.requests.isEmpty());
}

// The first opening plays a.mp3 and closes through the exit item; the second opening closes
// through close(). A single Play request afterwards shows that neither way of closing adds a
// request.
TEST_F(Mp3PlayerTest, ClosingAsksTheServiceForNothing) {
    start();
    withPlayer([](Mp3PlayerWindow* player) {
        player->fileNameBox->setText(QStringLiteral("a.mp3"));
        player->playButton->click();
    });
    // Closed by its close box this time.
    whenOpen<Mp3PlayerWindow>([](Mp3PlayerWindow* player) { player->close(); });
    // As in withPlayer, the trigger returns only after the callback has closed the window.
    window->menuItem(QStringLiteral("mp3播放"))->trigger();
    ASSERT_EQ(fake.mp3.requests.size(), 1);
    EXPECT_EQ(fake.mp3.requests[0].kind, Mp3Request::Play);
}

}  // namespace
