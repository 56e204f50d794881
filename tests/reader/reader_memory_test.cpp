// Opens into the reader's panes weighed against the memory left, with what the
// fills under way will still take counted as taken.
#include <QKeyEvent>
#include <functional>

#include "app/document_load.h"
#include "app/document_memory.h"
#include "reader/reader_fixture.h"

using namespace testing_support;
using namespace app::document;

namespace {

const QString kLong = QStringLiteral("/long.txt");

class ReaderMemoryTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        saved_ = loadSettings();
        loadSettings().sliceBytes = 64;
        loadSettings().progressDelayMs = 0;
        ASSERT_TRUE(open());
    }
    void TearDown() override {
        loadSettings() = saved_;
        ReaderTest::TearDown();
    }

    // The system has room for `bytes` beyond the reserve and what is on its way.
    void leaveRoom(qint64 bytes) { fake.system.memory = kMemoryReserve + memoryOnTheWay() + bytes; }
    // What a fill of the bytes takes beyond the bytes themselves.
    static qint64 fillMemory(const QByteArray& bytes) {
        return textMemory(bytes.size(), countLines(bytes)) - bytes.size();
    }

    QString memoryMessage(const QString& path) const {
        return QStringLiteral("无法打开文件：%1\n内存不足以打开这么大的文件。").arg(path);
    }
    QStringList messages() const {
        QStringList texts;
        for (const auto& box : fake.dialogs.messageBoxes) texts << box.text;
        return texts;
    }

    LoadSettings saved_;
};

// A second long file waits for room until the fill before it is over, however
// that fill ends; nothing of the first counts once it has.
TEST_F(ReaderMemoryTest, OpenWaitsForRoomUntilTheFillBeforeItEnds) {
    const QByteArray bytes = QByteArray("line of the long file\r\n").repeated(100);
    fake.files.contents.insert(kLong, bytes);
    struct Case {
        const char* name;
        std::function<void()> end;
    } const cases[] = {
        {"finished", [&] { waitForFill(reader->pane(1)); }},
        {"cancelled", [&] { QTest::keyClick(reader->pane(1), Qt::Key_Escape); }},
        {"window closed",
         [&] {
             reader->close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             ASSERT_TRUE(open());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveRoom(fillMemory(bytes) * 3 / 2);
        fake.dialogs.messageBoxes.clear();
        openInto(1, kLong);
        ASSERT_TRUE(isFilling(reader->pane(1)));
        openInto(2, kLong);
        EXPECT_EQ(messages(), QStringList{memoryMessage(kLong)});
        EXPECT_TRUE(reader->pane(2)->document()->isEmpty());
        EXPECT_TRUE(isFilling(reader->pane(1)));

        c.end();
        ASSERT_FALSE(isFilling(reader->pane(1)));
        openInto(2, kLong);
        waitForFill(reader->pane(2));
        EXPECT_EQ(paneBytes(2), bytes);
        EXPECT_EQ(messages().size(), 1);
        app::document::setBytes(reader->pane(1), {});
        app::document::setBytes(reader->pane(2), {});
    }
}

// Files of the same size weigh by their lines too, once read: a file of short
// lines that would not fit is refused, the pane keeps its text.
TEST_F(ReaderMemoryTest, FileOfManyShortLinesIsWeighedOnItsLines) {
    const QByteArray shortLines = QByteArray("\r\n").repeated(3000);
    const QByteArray longLines = (QByteArray(98, 'x') + "\r\n").repeated(60);
    ASSERT_EQ(shortLines.size(), longLines.size());
    leaveRoom((fillMemory(shortLines) + fillMemory(longLines)) / 2);
    fake.files.contents.insert(u("/kept.txt"), "kept");
    openInto(3, u("/kept.txt"));
    struct Case {
        QString path;
        QByteArray bytes;
        bool refused;
    } const cases[] = {{u("/short.txt"), shortLines, true}, {u("/long.txt"), longLines, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        fake.files.contents.insert(c.path, c.bytes);
        fake.dialogs.messageBoxes.clear();
        openInto(3, c.path);
        waitForFill(reader->pane(3));
        EXPECT_EQ(messages(), c.refused ? QStringList{memoryMessage(c.path)} : QStringList());
        EXPECT_EQ(paneBytes(3), c.refused ? QByteArray("kept") : c.bytes);
    }
}

}  // namespace
