/*
 * Tests closing the main window with unsaved text: a table crosses four close commands with six
 * document states and answers, and separate tests cover asking again, a failed save, menu wiring,
 * the program's own close, repeated window-manager closes and the save-changes window's layout.
 * The fixture drives the window through fake files, dialogs and settings, and an Answerer clicks
 * the save-changes window's buttons while it is shown.
 */
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "app/document_text.h"
#include "app/save_changes_window.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/modal_driver.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;
using testing_support::whenOpen;

namespace {

const QString kFile = QStringLiteral("/home/u/a.txt");
const QString kChosen = QStringLiteral("/home/u/chosen.txt");

enum class Choice { None, Save, Discard, Return };

class ClosingTest : public AppTest {
protected:
    // A non-empty path goes into the settings so the window starts on that file (the titled
    // cases); an empty one starts it untitled.
    void startWith(const QString& path) {
        QStringList settings{testing_support::feedbackAnswerLine()};
        if (!path.isEmpty()) settings << QStringLiteral("Tavelun/文件路径=") + path;
        testing_support::setSettings(fake, settings);
        start();
    }
    void type(const QString& text) {
        // Appends at the end, which marks the document modified.
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(text);
    }
};

// Answers the save-changes window when it comes, for as long as it lives (so no
// answer is left over for a later window).
class Answerer {
public:
    explicit Answerer(Choice choice) {
        // Polls every millisecond; the timer can only fire while the command is handling events,
        // so the answers come while the modal window waits.
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this, choice] {
            SaveChangesWindow* w = widgets::findOpen<SaveChangesWindow>();
            // Ticks with no visible save-changes window are skipped.
            if (!w || !w->isVisible()) return;
            ++shown;
            EXPECT_TRUE(w->isModal());
            EXPECT_FALSE(w->parentWidget());
            if (choice == Choice::Save) w->saveButton->click();
            if (choice == Choice::Discard) w->discardButton->click();
            // None also clicks return, for cases where the window is not expected at all.
            if (choice == Choice::Return || choice == Choice::None) w->returnButton->click();
        });
        timer_.start();
    }
    int shown = 0;

private:
    QTimer timer_;
};

// A close asked for by the window manager: the close event reaches the main
// window through its platform window, as a spontaneous event.
void windowManagerClose(MainWindow* window) {
    // ASSERT_TRUE returns from this void helper on failure, before anything is sent.
    ASSERT_TRUE(window->windowHandle());
    QCloseEvent event;
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

using Command = std::function<void(MainWindow*)>;

TEST_F(ClosingTest, OutcomeOfEachCloseCommand) {
    // Per case: whether the document is modified and started on a file, the answer given, the
    // file-dialog answer (nullopt means cancelled), and what is expected of asking, closing,
    // ending, the written path and the modified flag afterwards.
    struct Case {
        const char* name;
        bool modified;
        bool titled;
        Choice choice;
        std::optional<QString> dialog;
        bool asked;
        bool closes;
        bool ended;
        const char* written;  // path written, or null
        bool stillModified;
    } const cases[] = {
        {"not modified", false, true, Choice::None, {}, false, true, false, nullptr, false},
        {"titled, save", true, true, Choice::Save, {}, true, true, false, "a", false},
        {"untitled, save, confirmed", true, false, Choice::Save, kChosen, true, false, false, "c",
         true},
        {"untitled, save, cancelled", true, false, Choice::Save, std::nullopt, true, false, false,
         nullptr, true},
        {"discard", true, true, Choice::Discard, {}, true, false, true, nullptr, true},
        {"return", true, true, Choice::Return, {}, true, false, false, nullptr, true},
    };
    // Member function pointers convert to Command, so each one is called as command(window).
    const std::pair<const char*, Command> commands[] = {
        {"close button", &MainWindow::onCloseButtonClicked},
        {"退出&T", &MainWindow::onExitMenuItem},
        {"退出记事", &MainWindow::onTrayExitMenuItem},
        {"window manager", windowManagerClose},
    };
    for (const auto& [commandName, command] : commands) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(commandName) + ": " + c.name);
            // The fake persists across loop iterations, so its files, writes and end codes are
            // cleared before each case.
            fake.files.contents.clear();
            fake.files.writes.clear();
            fake.system.endedWith.clear();
            startWith(c.titled ? kFile : QString());
            if (c.modified) type(QStringLiteral("text"));
            // One queued file-dialog answer: a path for a confirmed save-as, nullopt for a
            // cancelled one, unused by titled cases.
            fake.dialogs.fileDialogAnswers = {c.dialog};
            QSignalSpy closed(window, &widgets::FormWindow::closed);
            Answerer answerer(c.choice);

            command(window);

            EXPECT_EQ(answerer.shown, c.asked ? 1 : 0);
            EXPECT_EQ(closed.count(), c.closes ? 1 : 0);
            EXPECT_EQ(window->isVisible(), !c.closes);
            EXPECT_EQ(fake.system.endedWith, c.ended ? QList<int>{0} : QList<int>{});
            // 'a' maps to the opened file and 'c' to the chosen one, so the untitled confirmed
            // case expects kChosen.
            const QString path = !c.written ? QString() : c.written[0] == 'a' ? kFile : kChosen;
            QStringList writes = fake.files.writes;
            // Settings writes are dropped so that only document writes are compared.
            writes.removeAll(fake.settingsPath());
            EXPECT_EQ(writes, path.isEmpty() ? QStringList() : QStringList{path});
            if (!path.isEmpty()) {
                EXPECT_EQ(fake.files.contents.value(path), QByteArray("text"));
            }
            EXPECT_EQ(editor()->document()->isModified(), c.stillModified);
            // The text is checked even for closed windows; the window object lives until the
            // delete below.
            EXPECT_EQ(editor()->toPlainText(), c.modified ? QStringLiteral("text") : QString());
            EXPECT_FALSE(widgets::findOpen<SaveChangesWindow>());
            // Each case starts its own window, so this one is deleted and the fixture's pointer
            // cleared.
            delete window;
            window = nullptr;
        }
    }
}

TEST_F(ClosingTest, UntitledSaveAsksAgainAtTheNextClose) {
    startWith({});
    type(QStringLiteral("draft"));
    fake.dialogs.fileDialogAnswers = {kChosen};
    {
        Answerer save(Choice::Save);
        window->onCloseButtonClicked();
        ASSERT_EQ(save.shown, 1);
    }
    // Saving an untitled document to the chosen file leaves the window open and, as in the table's
    // confirmed case, still modified, so the exit item asks again.
    EXPECT_TRUE(window->isVisible());
    Answerer back(Choice::Return);
    window->onExitMenuItem();
    EXPECT_EQ(back.shown, 1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ClosingTest, FailedSaveKeepsTheWindowOpen) {
    startWith(kFile);
    // The write to the opened file fails; the window stays, the text stays modified and one
    // message box reports it.
    fake.files.unwritable << kFile;
    type(QStringLiteral("work"));
    Answerer answerer(Choice::Save);
    window->onCloseButtonClicked();
    EXPECT_EQ(answerer.shown, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor()->document()->isModified());
    EXPECT_EQ(fake.dialogs.messageBoxes.size(), 1);  // the write error
}

TEST_F(ClosingTest, MenuItemsAndCloseButtonAreWired) {
    startWith({});
    type(QStringLiteral("x"));
    Answerer answerer(Choice::Return);
    // The button and both menu items each open the window once and each gets Return, so there are
    // three showings and the window stays.
    window->closeButton->click();
    window->menuItem(QStringLiteral("退出&T"))->trigger();
    window->menuItem(QStringLiteral("退出记事"))->trigger();
    EXPECT_EQ(answerer.shown, 3);
    EXPECT_TRUE(window->isVisible());
}

// The close the close rule makes itself (and any other close from the program)
// is not asked about again.
TEST_F(ClosingTest, ProgramsOwnCloseIsNotAskedAgain) {
    startWith(kFile);
    type(QStringLiteral("unsaved"));
    Answerer answerer(Choice::Return);
    QSignalSpy closed(window, &widgets::FormWindow::closed);
    // close() from code skips the question: closed fires once, nothing is asked and at most the
    // settings file is written.
    window->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(answerer.shown, 0);
    EXPECT_TRUE(fake.files.writes.isEmpty() ||
                fake.files.writes == QStringList{fake.settingsPath()});
}

TEST_F(ClosingTest, WindowManagerCloseAsksAgainWhileTextIsUnsaved) {
    startWith(kFile);
    type(QStringLiteral("unsaved"));
    QSignalSpy closed(window, &widgets::FormWindow::closed);
    {
        Answerer back(Choice::Return);
        windowManagerClose(window);
        // Returning settles nothing, so a second window-manager close asks again.
        windowManagerClose(window);
        EXPECT_EQ(back.shown, 2);
    }
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(window->isVisible());
    Answerer save(Choice::Save);
    // Save on a titled file writes the typed text to it and lets the close go through.
    windowManagerClose(window);
    EXPECT_EQ(save.shown, 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(fake.files.contents.value(kFile), QByteArray("unsaved"));
}

TEST_F(ClosingTest, SaveChangesWindowAsDefined) {
    startWith({});
    type(QStringLiteral("x"));
    whenOpen<SaveChangesWindow>([](SaveChangesWindow* w) {
        EXPECT_EQ(w->size(), QSize(401, 302));
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(w->windowTitle().isEmpty());
        struct Unit {
            const char* name;
            QRect place;
            const char* caption;
        } const labels[] = {
            {"透明标签4", {32, 8, 304, 16}, "保存询问"},
            {"透明标签1", {88, 128, 248, 24}, "保存至原目录，不修改原名称并不退出。"},
            {"透明标签2", {96, 176, 224, 24}, "不保存当前文档操作，并退出。"},
            {"透明标签3", {96, 232, 216, 16}, "不做任何操作，直接返回编辑界面。"},
        };
        for (const Unit& u : labels) {
            auto* label = w->findChild<widgets::TransparentLabel*>(QString::fromUtf8(u.name));
            ASSERT_TRUE(label) << u.name;
            EXPECT_EQ(label->geometry(), u.place);
            EXPECT_EQ(label->caption(), QString::fromUtf8(u.caption));
            EXPECT_EQ(label->textColour(), QColor(Qt::black));
        }
        const std::pair<const char*, QRect> buttons[] = {
            {"图形按钮1", {16, 128, 65, 27}},
            {"图形按钮2", {16, 176, 65, 27}},
            {"图形按钮3", {16, 224, 65, 27}},
        };
        for (const auto& [name, place] : buttons) {
            auto* button = w->findChild<widgets::PictureButton*>(QString::fromUtf8(name));
            ASSERT_TRUE(button) << name;
            EXPECT_EQ(button->geometry(), place);
        }
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("图片框2"))->geometry(),
                  QRect(8, 8, 16, 16));
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("图片框1"))->geometry(),
                  QRect(4, 32, 395, 70));
        w->grab();  // paints, with or without its pictures
        w->onCancelButtonClicked();
    });
    window->onCloseButtonClicked();
}

}  // namespace
