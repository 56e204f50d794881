// The real program under an address-space limit, with a letter typed into its
// document: an open that is cancelled part way, or whose text would not fit,
// leaves the program running and the typed text there to be saved.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "formats/gbk.h"
#include "support/document_program.h"
#include "support/write_limits.h"
#include "support/x_session.h"

using testing_support::DocumentProgram;
using testing_support::eventually;
using testing_support::fileBytes;
using testing_support::residentMemory;
using testing_support::visibleWindow;

namespace {

const QString kMessageBox = QStringLiteral("TavelunV2.4");

// Settings that answer the feedback window and make `path` the history entry.
QByteArray settingsWithHistory(const QString& path) {
    return formats::gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n[Tavelun]\r\n文件路径=") +
                                path + QStringLiteral("\r\n"));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The history item on the file, the typed text not saved.
void openThroughHistory(DocumentProgram& app) {
    ASSERT_TRUE(app.chooseHistoryEntry());
    ASSERT_TRUE(app.answerMessageBox(QStringLiteral("n")));  // the save question
}

// After the open: the program runs and its document is the typed text.
void expectTypedTextKept(DocumentProgram& app, const QString& folder) {
    ASSERT_TRUE(app.running()) << app.ending().toStdString();
    const QString copy = QDir(folder).filePath(QStringLiteral("copy.txt"));
    QFile::remove(copy);
    const bool saved = app.saveAs(copy);
    if (!saved) testing_support::keepScreenshot(QStringLiteral("open_limits_save"));
    ASSERT_TRUE(saved) << app.ending().toStdString();
    EXPECT_TRUE(eventually([&] { return fileBytes(copy) == "UNSAVED"; })) << fileBytes(copy).data();
    EXPECT_TRUE(app.running()) << app.ending().toStdString();
}

// 40 MB of 5.2 million short lines, cancelled with Esc once a good part has
// arrived: the half-filled text is let go, never laid out again, so the limit
// that holds the whole text holds the cancel too.
TEST(OpenLimits, CancelPartWayUnderALimitKeepsTheTypedText) {
    QTemporaryDir files;
    const QString big = files.filePath(QStringLiteral("lines.txt"));
    {
        QByteArray bytes;
        bytes.reserve(qsizetype(5242880) * 8);
        for (int i = 0; i < 5242880; ++i)
            bytes += QByteArray::number(i % 1000000).rightJustified(6, '0') + "\r\n";
        ASSERT_TRUE(writeFile(big, bytes));
    }
    DocumentProgram app(settingsWithHistory(big),
                        [] { testing_support::limitAddressSpace(0, 2400000000); });
    ASSERT_TRUE(app.waitForMainWindow());
    app.typeAtEnd(QStringLiteral("UNSAVED"));
    const qint64 before = residentMemory(app.processId());
    ASSERT_GT(before, 0);

    openThroughHistory(app);
    // A good part of the text has arrived.
    ASSERT_TRUE(eventually(
        [&] {
            return !app.running() || residentMemory(app.processId()) > before + (qint64(300) << 20);
        },
        60000));
    ASSERT_TRUE(app.running()) << app.ending().toStdString();
    app.key(QStringLiteral("Escape"));

    expectTypedTextKept(app, files.path());
}

// A line too long for the memory left is refused with the memory message, read
// or not: one that a file's start shows, and one that only its read finds.
TEST(OpenLimits, GiantLineThatWouldNotFitIsRefused) {
    QTemporaryDir files;
    const QByteArray giant(60 << 20, 'x');
    struct Case {
        const char* name;
        QByteArray bytes;
    } const cases[] = {
        {"short lines, then the line", QByteArray("line\r\n").repeated(256 * 1024 / 6) + giant},
        {"long lines, then the line", (QByteArray(998, 'y') + "\r\n").repeated(2048) + giant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(QStringLiteral("giant.txt"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        DocumentProgram app(settingsWithHistory(path),
                            [] { testing_support::limitAddressSpace(0, 1500000000); });
        ASSERT_TRUE(app.waitForMainWindow());
        app.typeAtEnd(QStringLiteral("UNSAVED"));

        openThroughHistory(app);
        ASSERT_TRUE(eventually([&] { return !app.running() || !visibleWindow(kMessageBox).isEmpty(); },
                               60000));
        ASSERT_TRUE(app.running()) << app.ending().toStdString();
        ASSERT_TRUE(app.answerMessageBox(QStringLiteral("Return")));

        expectTypedTextKept(app, files.path());
    }
}

}  // namespace
