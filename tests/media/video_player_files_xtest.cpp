// The real program's video player given names that are no regular files: a FIFO
// and a device typed into its open dialog. Nothing opens them, the program keeps
// answering, and the text typed in the main window can still be saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/program_run.h"
#include "support/x_session.h"

using testing_support::DocumentProgram;
using testing_support::eventually;

namespace {

const QString kPlayerTitle = QStringLiteral("影音播放");
// The player's open dialog has no title of its own.
const QString kDialogTitle = QStringLiteral("Open");

// True while some process has the FIFO open for reading (or waits in opening it).
bool hasReader(const QString& fifo) {
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno != ENXIO;
    ::close(fd);
    return true;
}

TEST(VideoPlayerEndToEnd, NamesThatAreNoFilesAreNotOpenedAndTheProgramAnswers) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("x.webm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);

    DocumentProgram app(formats::gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n")));
    ASSERT_TRUE(app.running());
    ASSERT_TRUE(app.waitForMainWindow());
    app.typeAtEnd(QStringLiteral("KEEP"));

    // "影音播放", the third item of the "工具" menu.
    ASSERT_TRUE(app.openToolsItem(3, kPlayerTitle));
    std::optional<testing_support::XWindow> player;
    ASSERT_TRUE(eventually([&] {
        return (player = testing_support::findViewable(testing_support::ProgramRun::kWindowClass,
                                                       kPlayerTitle, {392, 369}))
            .has_value();
    }));
    // The "打开" button, in the middle of its 72 x 24 place at (8, 337), clicked
    // again while no dialog has come of it.
    const auto pressOpen = [&] {
        return eventually([&] {
            // Where the window is now: the window manager may have moved it since it
            // was found.
            if (auto now = testing_support::findViewable(
                    testing_support::ProgramRun::kWindowClass, kPlayerTitle, {392, 369}))
                player = now;
            testing_support::activateWindow(player->id);
            testing_support::clickAt(player->geometry.topLeft() + QPoint(44, 349));
            return eventually(
                [&] { return !testing_support::visibleWindow(kDialogTitle).isEmpty(); }, 2000);
        });
    };

    for (const QString& name : {fifo, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(pressOpen());
        ASSERT_TRUE(app.fillFileDialog(kDialogTitle, name));
        // The program is back in its event loop: the button brings the dialog up again.
        ASSERT_TRUE(pressOpen()) << "the program no longer answers";
        const QString dialog = testing_support::visibleWindow(kDialogTitle);
        testing_support::activateWindow(dialog);
        app.key(QStringLiteral("Escape"));
        ASSERT_TRUE(
            eventually([&] { return testing_support::visibleWindow(kDialogTitle).isEmpty(); }));
        EXPECT_FALSE(hasReader(fifo));
    }
    testing_support::keepScreenshot(QStringLiteral("video_player_not_a_file"));

    // The main window still works, and its unsaved text is all there.
    const QString copy = folder.filePath(QStringLiteral("copy.txt"));
    ASSERT_TRUE(app.saveAs(copy));
    EXPECT_TRUE(eventually([&] { return testing_support::fileBytes(copy) == "KEEP"; }));
    EXPECT_TRUE(app.running());
}

}  // namespace
