// The real program under an address-space limit: with unsaved text in the main
// editor, a long file is opened into the reader's panes one after another, each
// while the ones before are still filling. The opens that would not fit are
// refused with a message; the program lives on and keeps its unsaved text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/write_limits.h"
#include "support/x_session.h"

using testing_support::addressSpace;
using testing_support::DocumentProgram;
using testing_support::eventually;
using testing_support::fileBytes;
using testing_support::limitAddressSpace;
using testing_support::visibleWindow;

namespace {

const QByteArray kSettings =
    formats::gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n"));
const QString kReader = QStringLiteral("多面阅读");
const QString kOpenDialog = QStringLiteral("打开");
const QString kMessageBox = QStringLiteral("TavelunV2.4");

// Threads that decode texts for the editors: they carry the program's own name,
// as its main thread does; the toolkit names its threads.
int decodingThreads(qint64 pid) {
    const QString tasks = QStringLiteral("/proc/%1/task/").arg(pid);
    int count = 0;
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        count += fileBytes(tasks + task + QStringLiteral("/comm")).trimmed() == "tavelun";
    return count - 1;
}

// Bytes the program has read through read() and its kin so far.
qint64 bytesRead(qint64 pid) {
    for (const QByteArray& line : fileBytes(QStringLiteral("/proc/%1/io").arg(pid)).split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Lines of 33 bytes, so that the lines take a good part of the memory too.
QByteArray textOfSize(qsizetype size) {
    const QByteArray line =
        formats::gbk::encode(QStringLiteral("第一行有标点和 ASCII text 123。\r\n"));
    QByteArray bytes;
    bytes.reserve(size + line.size());
    while (bytes.size() < size) bytes += line;
    return bytes;
}

// The limit leaves room for the fills of three or four of these files (each
// takes about 250 MB of address space), so a later open has to be refused. Opened
// about a second apart, the fills overlap.
TEST(ReaderMemory, PanesThatWouldNotFitAreRefusedAndTheUnsavedTextStays) {
    constexpr qint64 kFileBytes = qint64(16) << 20;
    constexpr qint64 kHeadroom = qint64(1084) << 20;

    DocumentProgram app(kSettings);
    ASSERT_TRUE(app.waitForMainWindow());
    const QString big = QDir(app.folder()).filePath(QStringLiteral("big.txt"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray text = textOfSize(kFileBytes);
        ASSERT_EQ(f.write(text), text.size());
    }
    app.typeAtEnd(QStringLiteral("UNSAVED"));
    ASSERT_TRUE(app.openReader());
    const qint64 used = addressSpace(app.processId());
    ASSERT_GT(used, 0);
    ASSERT_TRUE(limitAddressSpace(app.processId(), used + kHeadroom));

    // Ctrl+1 … Ctrl+0 until an open is refused. An open is weighed on a thread of
    // its own, before its file is read and again after, so its refusal comes a
    // moment after the dialog: the next shortcut waits until the file is read or
    // refused, and a refusal may still come over the next dialog.
    int opened = 0;
    bool refused = false;
    for (int n = 1; n <= 10 && !refused; ++n) {
        ASSERT_TRUE(app.keyIn(kReader, QStringLiteral("ctrl+%1").arg(n % 10), [&] {
            return !app.running() || !visibleWindow(kOpenDialog).isEmpty() ||
                   !visibleWindow(kMessageBox).isEmpty();
        }));
        ASSERT_TRUE(app.running())
            << app.ending().toStdString() << " after " << opened << " opens";
        refused = !visibleWindow(kMessageBox).isEmpty();
        if (!refused) {
            const qint64 before = bytesRead(app.processId());
            ASSERT_GE(before, 0);
            if (!app.fillFileDialog(kOpenDialog, big)) {
                // The refusal of the open before came over this dialog.
                ASSERT_FALSE(visibleWindow(kMessageBox).isEmpty());
                refused = true;
                break;
            }
            ++opened;
            ASSERT_TRUE(eventually([&] {
                return !app.running() || !visibleWindow(kMessageBox).isEmpty() ||
                       bytesRead(app.processId()) >= before + kFileBytes;
            }));
        }
    }
    if (!refused) {
        ASSERT_TRUE(
            eventually([&] { return !app.running() || !visibleWindow(kMessageBox).isEmpty(); }));
    }
    ASSERT_TRUE(app.running()) << app.ending().toStdString();
    EXPECT_GE(opened, 2);
    // The message's text shows on this picture.
    testing_support::keepScreenshot(QStringLiteral("reader_memory_refused"));
    ASSERT_TRUE(app.answerMessageBox(QStringLiteral("Return")));
    // A dialog the refusal came over is closed unused.
    if (const QString dialog = visibleWindow(kOpenDialog); !dialog.isEmpty()) {
        testing_support::activateWindow(dialog);
        app.key(QStringLiteral("Escape"));
        ASSERT_TRUE(eventually([&] { return visibleWindow(kOpenDialog).isEmpty(); }));
    }

    // The fills that were let in run to their end, and the main editor still
    // holds its unsaved text.
    ASSERT_TRUE(
        eventually([&] { return !app.running() || decodingThreads(app.processId()) == 0; }, 60000));
    const QString copy = QDir(app.folder()).filePath(QStringLiteral("copy.txt"));
    ASSERT_TRUE(app.saveAs(copy)) << app.ending().toStdString();
    EXPECT_TRUE(eventually([&] { return fileBytes(copy) == "UNSAVED"; })) << fileBytes(copy).data();
    EXPECT_TRUE(app.running()) << app.ending().toStdString();
}

}  // namespace
