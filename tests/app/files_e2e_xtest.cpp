// The real program when files fight back: a save that runs out of room, and paths
// that are no regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/feedback_answer.h"
#include "support/write_limits.h"
#include "support/x_session.h"

using testing_support::DocumentProgram;
using testing_support::eventually;
using testing_support::fileBytes;

namespace {

const QByteArray kSettings = testing_support::feedbackAnswerFile();
const QString kMessageBox = QStringLiteral("TavelunV2.4");

QByteArray settingsWithDocument(const QString& path) {
    return kSettings + formats::gbk::encode(QStringLiteral("[Tavelun]\r\n文件路径=%1\r\n"
                                                           "[打开对话框]\r\n初始目录=%1\r\n")
                                                .arg(path));
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Saving with no room for the new text: on a full 16 KB disk where one can be
// mounted, and always with the program's file-size limit just above the old file
// (the kernel then fails the write with EFBIG). The error is shown, the file keeps
// every old byte, and the program keeps the text and knows it is unsaved: once
// there is room, Ctrl+B writes it.
TEST(FilesEndToEnd, SaveWithoutRoomKeepsTheFileAndTheText) {
    constexpr long kLimit = 4096;
    QByteArray original;
    while (original.size() < 4070) original += "0123456789abcde\r\n";
    original += "end of file";
    ASSERT_LT(original.size(), kLimit);
    const QString typed = QStringLiteral("XYZXYZXY");  // takes the file past the limit

    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "file size limit");
        QTemporaryDir docs;
        ASSERT_TRUE(docs.isValid());
        const QString folder = docs.filePath(QStringLiteral("disk"));
        ASSERT_TRUE(QDir().mkpath(folder));
        std::optional<testing_support::SmallDisk> disk;
        if (fullDisk) {
            disk.emplace(folder, 16);
            if (!disk->mounted()) {
                std::printf("No tmpfs can be mounted here: the full disk is not tried.\n");
                continue;
            }
        }
        const QString document = folder + QStringLiteral("/note.txt");
        write(document, original);
        if (disk) {
            ASSERT_TRUE(disk->fill());
        }
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        DocumentProgram app(kSettings, [fullDisk] {
            // The program itself must survive a write past the limit.
            if (!fullDisk) testing_support::limitFileSize(kLimit, false);
        });
        ASSERT_TRUE(app.running());
        ASSERT_TRUE(app.waitForMainWindow());
        ASSERT_TRUE(app.openThroughMenu(document));
        const QByteArray stored = formats::gbk::encode(QStringLiteral("文件路径=") + document);
        ASSERT_TRUE(eventually([&] { return app.settingsFile().contains(stored); }));

        app.typeAtEnd(typed);
        ASSERT_TRUE(app.shortcut(QStringLiteral("ctrl+b"), [] {
            return !testing_support::visibleWindow(kMessageBox).isEmpty();
        }));
        testing_support::keepScreenshot(fullDisk ? QStringLiteral("save_full_disk")
                                                 : QStringLiteral("save_file_size_limit"));
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("Return")));
        EXPECT_EQ(fileBytes(document), original);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);

        if (disk)
            disk->makeRoom();
        else
            ASSERT_TRUE(testing_support::liftFileSizeLimit(app.processId()));
        const QByteArray expected = original + typed.toLatin1();
        EXPECT_TRUE(app.shortcut(QStringLiteral("ctrl+b"),
                                 [&] { return fileBytes(document) == expected; }));

        app.clickClose();  // nothing unsaved now
        EXPECT_TRUE(eventually([&] { return !app.running(); }));
    }
}

// "历史1" and "打开&D" on a FIFO and on /dev/zero: each gives an error at once, and
// the text typed before, the stored path and the program are all still there.
TEST(FilesEndToEnd, PathsThatAreNoFilesLeaveTheDocument) {
    QTemporaryDir docs;
    ASSERT_TRUE(docs.isValid());
    const QString fifo = docs.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString zero = QStringLiteral("/dev/zero");

    struct Case {
        QString stored;  // read by "历史1"
        QString opened;  // chosen in the open dialog
    } const cases[] = {{fifo, zero}, {zero, fifo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        DocumentProgram app(settingsWithDocument(c.stored));
        ASSERT_TRUE(app.running());
        ASSERT_TRUE(app.waitForMainWindow());
        app.typeAtEnd(QStringLiteral("KEEP"));

        ASSERT_TRUE(app.chooseHistoryEntry());
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("n")));       // the save question
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("Return")));  // the error

        ASSERT_TRUE(app.shortcut(QStringLiteral("ctrl+d"), [] {
            return !testing_support::visibleWindow(kMessageBox).isEmpty();
        }));
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("n")));
        ASSERT_TRUE(app.fillFileDialog(QStringLiteral("打开"), c.opened));
        ASSERT_TRUE(
            eventually([&] { return !testing_support::visibleWindow(kMessageBox).isEmpty(); }));
        testing_support::keepScreenshot(QStringLiteral("open_not_a_file"));
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("Return")));

        const QString copy = docs.filePath(QStringLiteral("copy.txt"));
        QFile::remove(copy);
        ASSERT_TRUE(app.saveAs(copy));
        EXPECT_TRUE(eventually([&] { return fileBytes(copy) == "KEEP"; }))
            << fileBytes(copy).data();
        const QByteArray settings = app.settingsFile();
        EXPECT_TRUE(
            settings.contains(formats::gbk::encode(QStringLiteral("文件路径=") + c.stored)));
        EXPECT_TRUE(
            settings.contains(formats::gbk::encode(QStringLiteral("初始目录=") + c.stored)));
        EXPECT_FALSE(settings.contains(QFile::encodeName(c.opened)));
        EXPECT_TRUE(app.running());
    }
}

}  // namespace
