// Opening a document that fills in slices: the state it ends in, the previous
// document given back on a cancel, and commands held off while it fills.
#include "app/document_load.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <algorithm>

#include "app/document_commands.h"
#include "app/document_memory.h"
#include "app/document_text.h"
#include "app/settings_store.h"
#include "editing/emoticon_window.h"
#include "formats/gbk.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "support/mixed_document.h"
#include "widgets/edit_box_modes.h"
#include "widgets/form_window.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;

namespace {

const QString kFile = QStringLiteral("/home/u/长文.txt");
const QString kOther = QStringLiteral("/home/u/other.txt");

// Every block's own ending as the document keeps it.
QList<int> blockStates(const QPlainTextEdit* editor) {
    QList<int> states;
    for (QTextBlock b = editor->document()->firstBlock(); b.isValid(); b = b.next())
        states << b.userState();
    return states;
}

class DocumentLoadTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        saved_ = app::document::loadSettings();
        app::document::loadSettings().sliceBytes = 64;
        app::document::loadSettings().progressDelayMs = 0;
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine(),
                                            QStringLiteral("打开对话框/初始目录=") + kOther,
                                            QStringLiteral("Tavelun/文件路径=") + kOther});
        start();
        window->show();
    }
    void TearDown() override {
        app::document::loadSettings() = saved_;
        AppTest::TearDown();
    }

    void choose(const char* caption) { window->menuItem(QString::fromUtf8(caption))->trigger(); }

    // "打开&D" with the file chosen; returns with the fill running.
    void startOpen(const QByteArray& bytes) {
        fake.files.contents.insert(kFile, bytes);
        fake.dialogs.fileDialogAnswers = {kFile};
        fake.dialogs.messageBoxAnswers = {platform::mb::kResultNo};  // unsaved changes dropped
        choose("打开&D");
        ASSERT_TRUE(app::document::isFilling(editor()));
    }

    // Lets slices arrive until some of the new text shows.
    void untilPartShown() {
        testing_support::waitForOpenToShow(editor());
        ASSERT_TRUE(app::document::isFilling(editor()));
        ASSERT_FALSE(app::document::shownDocument(editor())->isEmpty());
    }
    QPlainTextEdit* view() const { return testing_support::fillView(editor()); }

    QWidget* progress() const {
        return editor()->findChild<QWidget*>(QStringLiteral("app::document::FillProgress"));
    }

    app::document::LoadSettings saved_;
};

TEST_F(DocumentLoadTest, FinishedFillEqualsAWholeOpen) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(3000, 7);
    QPlainTextEdit whole;
    app::document::setBytes(&whole, bytes);

    for (qsizetype slice : {1, 5, 64, 999}) {
        SCOPED_TRACE(slice);
        app::document::loadSettings().sliceBytes = slice;
        app::document::setBytes(editor(), "before");
        editor()->insertPlainText(QStringLiteral("x"));
        startOpen(bytes);
        EXPECT_TRUE(editor()->isReadOnly());
        app::document::waitForFill(editor());

        EXPECT_EQ(app::document::bytes(editor()), bytes);
        EXPECT_EQ(blockStates(editor()), blockStates(&whole));
        EXPECT_FALSE(editor()->document()->isModified());
        EXPECT_FALSE(editor()->document()->isUndoAvailable());
        EXPECT_EQ(editor()->textCursor().position(), 0);
        EXPECT_FALSE(editor()->isReadOnly());
        EXPECT_EQ(editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(window->currentDocumentPath(), kFile);
        EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kFile);
        EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kFile);
        EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), kFile);
        EXPECT_EQ(progress(), nullptr);
    }

    // Edits are watched again: a Return adds one CR LF, and undoes to the file.
    QTextCursor cursor(editor()->document());
    cursor.setPosition(editor()->document()->findBlockByNumber(3).position() + 1);
    editor()->setTextCursor(cursor);
    ASSERT_EQ(app::document::bytes(editor()), bytes);
    QTest::keyClick(editor(), Qt::Key_Return);
    const qsizetype at = app::document::bytes(&whole).size();
    EXPECT_EQ(app::document::bytes(editor()).size(), at + 2);
    editor()->undo();
    EXPECT_EQ(app::document::bytes(editor()), bytes);
}

TEST_F(DocumentLoadTest, CancelGivesBackThePreviousDocumentAsItWas) {
    for (const char* way : {"Esc", "button"}) {
        SCOPED_TRACE(way);
        app::document::setBytes(editor(), formats::gbk::encode(QStringLiteral("旧的\r\n第二行\n")));
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(QStringLiteral("改"));
        QTextCursor caret = editor()->textCursor();
        caret.setPosition(2);
        editor()->setTextCursor(caret);
        const QByteArray before = app::document::bytes(editor());
        const QTextDocument* previous = editor()->document();
        const Qt::ScrollBarPolicy bars = editor()->verticalScrollBarPolicy();
        const QPlainTextEdit::LineWrapMode wrap = editor()->lineWrapMode();

        startOpen(testing_support::mixedDocumentBytes(2000, 3));
        untilPartShown();
        EXPECT_EQ(view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);  // set before
        EXPECT_EQ(editor()->document(), previous);
        if (QByteArray(way) == "Esc")
            QTest::keyClick(editor(), Qt::Key_Escape);
        else
            progress()->findChild<QPushButton*>()->click();

        EXPECT_FALSE(app::document::isFilling(editor()));
        QApplication::processEvents();  // nothing of the cancelled fill arrives late
        EXPECT_EQ(editor()->document(), previous);
        EXPECT_EQ(app::document::bytes(editor()), before);
        EXPECT_TRUE(editor()->document()->isModified());
        EXPECT_EQ(editor()->textCursor().position(), 2);
        EXPECT_FALSE(editor()->isReadOnly());
        EXPECT_EQ(editor()->verticalScrollBarPolicy(), bars);
        EXPECT_EQ(editor()->lineWrapMode(), wrap);
        EXPECT_EQ(window->currentDocumentPath(), kOther);
        EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kOther);
        EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);
        editor()->undo();  // its history is still there
        EXPECT_EQ(app::document::bytes(editor()),
                  formats::gbk::encode(QStringLiteral("旧的\r\n第二行\n")));
        EXPECT_EQ(progress(), nullptr);
    }
}

TEST_F(DocumentLoadTest, CancelNeverWrapsALongLineOfThePreviousDocument) {
    // Wrapping a line this long takes seconds; one of a million characters, minutes.
    app::document::setBytes(editor(), QByteArray(widgets::kLongestWrappedLine * 2, 'a'));
    ASSERT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QTextDocument* previous = editor()->document();
    bool wrapped = false;
    QObject::connect(
        previous->documentLayout(), &QAbstractTextDocumentLayout::update, editor(),
        [&] { wrapped |= previous->defaultTextOption().wrapMode() != QTextOption::NoWrap; });

    startOpen(testing_support::mixedDocumentBytes(2000, 3));  // no long line: it wraps
    untilPartShown();
    ASSERT_EQ(view()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QTest::keyClick(editor(), Qt::Key_Escape);

    EXPECT_EQ(editor()->document(), previous);
    EXPECT_FALSE(wrapped);
    EXPECT_EQ(editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST_F(DocumentLoadTest, CommandsDuringTheFillAreHeldOffAndSaySo) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(2000, 11);
    const char* const items[] = {"保存&B", "另存为&L",   "新建&X", "打开&D", "历史1", "清空",
                                 "粘贴",   "小写转大写", "查找",   "打印",   "退出&T"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        app::document::setBytes(editor(), "old");
        editor()->insertPlainText(QStringLiteral("x"));  // modified: a save would ask
        fake.dialogs.messageBoxes.clear();
        fake.dialogs.fileDialogs.clear();
        fake.dialogs.prints.clear();
        fake.files.writes.clear();
        startOpen(bytes);
        fake.dialogs.fileDialogs.clear();
        fake.dialogs.messageBoxes.clear();

        choose(item);
        QTest::keyClick(editor(), Qt::Key_A);  // typing is held off too

        ASSERT_NE(progress(), nullptr);
        EXPECT_TRUE(progress()->isVisible());
        EXPECT_TRUE(progress()->findChild<QLabel*>()->text().contains(QStringLiteral("稍候")));
        EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
        EXPECT_TRUE(fake.dialogs.fileDialogs.isEmpty());
        EXPECT_TRUE(fake.dialogs.prints.isEmpty());
        EXPECT_TRUE(fake.files.writes.isEmpty());
        EXPECT_TRUE(window->isVisible());
        app::document::waitForFill(editor());
        EXPECT_EQ(app::document::bytes(editor()), bytes);
        EXPECT_FALSE(editor()->document()->isModified());
    }
    // The close button asks nothing either.
    startOpen(bytes);
    window->onCloseButtonClicked();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app::document::isFilling(editor()));
    app::document::waitForFill(editor());
}

TEST_F(DocumentLoadTest, AWindowLeftOpenAddsNothingDuringTheFill) {
    choose("字符表情");
    EmoticonWindow* palette = widgets::findOpen<EmoticonWindow>();
    ASSERT_TRUE(palette);
    const QByteArray bytes = testing_support::mixedDocumentBytes(2000, 5);
    startOpen(bytes);
    untilPartShown();

    widgets::TransparentLabel* label = palette->label(1);
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());

    EXPECT_TRUE(progress()->findChild<QLabel*>()->text().contains(QStringLiteral("稍候")));
    app::document::waitForFill(editor());
    EXPECT_EQ(app::document::bytes(editor()), bytes);
    EXPECT_FALSE(editor()->document()->isModified());
}

// A text of one slice goes into the editor's own document in one step, once
// read on the worker.
TEST_F(DocumentLoadTest, ShortDocumentsOpenAtOnce) {
    const QByteArray bytes = QByteArray("one\r\ntwo\nthree");
    fake.files.contents.insert(kFile, bytes);
    fake.dialogs.fileDialogAnswers = {kFile};
    const QTextDocument* own = editor()->document();
    int changes = 0;
    QObject::connect(editor(), &QPlainTextEdit::textChanged, editor(), [&] { ++changes; });
    choose("打开&D");
    EXPECT_EQ(app::document::bytes(editor()), QByteArray());  // not read yet
    app::document::waitForFill(editor());
    EXPECT_FALSE(fake.files.touchingThreads(kFile).contains(QThread::currentThread()));
    EXPECT_EQ(editor()->document(), own);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(app::document::bytes(editor()), bytes);
    EXPECT_EQ(window->currentDocumentPath(), kFile);
}

// Refused before it is read: a file over the size limit says so whatever the
// memory (and its size weighs nothing: 64 TiB of line breaks overflow no
// figure), one that would not fit in memory says that.
TEST_F(DocumentLoadTest, FileTooBigIsRefusedBeforeItIsRead) {
    app::document::setBytes(editor(), "kept");
    fake.files.contents.insert(kFile, QByteArray(256 * 1024, '\n'));
    const QString tooLarge = QStringLiteral("无法打开文件：%1\n文件太大。").arg(kFile);
    const QString noMemory = QStringLiteral("无法打开文件：%1\n内存不足以打开这么大的文件。").arg(kFile);
    struct Case {
        qint64 size;
        qint64 memory;
        QString message;
    } const cases[] = {
        {(qint64(256) << 20) + 1, qint64(1) << 40, tooLarge},
        {qint64(64) << 40, qint64(1) << 40, tooLarge},
        {qint64(64) << 40, qint64(1) << 20, tooLarge},
        {qint64(200) << 20, qint64(1) << 30, noMemory},
        {qint64(100) << 20, qint64(1) << 40, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, " << c.memory << " free");
        fake.system.memory = c.memory;
        fake.files.claimedSizes.insert(kFile, c.size);
        fake.files.bytesHandedOver = 0;
        fake.dialogs.messageBoxes.clear();
        fake.dialogs.fileDialogAnswers = {kFile};
        choose("打开&D");
        app::document::waitForFill(editor());
        const bool refused = !c.message.isEmpty();
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), refused ? 1 : 0);
        if (refused) {
            EXPECT_EQ(fake.dialogs.messageBoxes[0].text, c.message);
            EXPECT_EQ(fake.files.bytesHandedOver, 0);
        }
        EXPECT_EQ(app::document::bytes(editor()),
                  refused ? QByteArray("kept") : fake.files.contents.value(kFile));
        EXPECT_EQ(window->currentDocumentPath(), refused ? kOther : kFile);
        app::document::setBytes(editor(), "kept");
    }
}

// A long file is weighed on the lines of its start before it is read: one of
// short lines that would not fit is refused at once, while one as long of long
// lines opens.
TEST_F(DocumentLoadTest, LongFileIsWeighedOnTheLinesOfItsStartBeforeItIsRead) {
    using namespace app::document;
    const qsizetype size = 1 << 20;
    const QByteArray shortLines = QByteArray("\r\n").repeated(size / 2);
    const QByteArray longLines = (QByteArray(1022, 'x') + "\r\n").repeated(size / 1024);
    ASSERT_EQ(shortLines.size(), longLines.size());
    // Room for the long lines and the file's bytes twice over, not for the short lines.
    fake.system.memory = kMemoryReserve + textMemory(size, countLines(longLines)) + size;
    ASSERT_GT(textMemory(size, countLines(shortLines)) - size, fake.system.memory - kMemoryReserve);
    struct Case {
        QByteArray bytes;
        bool refused;
    } const cases[] = {{shortLines, true}, {longLines, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        app::document::setBytes(editor(), "kept");
        fake.files.contents.insert(kFile, c.bytes);
        fake.dialogs.messageBoxes.clear();
        fake.dialogs.fileDialogAnswers = {kFile};
        fake.files.bytesHandedOver = 0;
        choose("打开&D");
        app::document::waitForFill(editor());
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), c.refused ? 1 : 0);
        if (c.refused) {
            EXPECT_TRUE(fake.dialogs.messageBoxes[0].text.contains(QStringLiteral("内存不足")));
            EXPECT_EQ(fake.files.bytesHandedOver, 0);  // refused before the read
        }
        EXPECT_EQ(app::document::bytes(editor()), c.refused ? QByteArray("kept") : c.bytes);
    }
}

TEST_F(DocumentLoadTest, ClosingTheEditorDuringAFillStopsIt) {
    bool done = false;
    QPlainTextEdit* pane = new QPlainTextEdit;
    app::document::load(pane, testing_support::mixedDocumentBytes(5000, 2), [&] { done = true; });
    ASSERT_TRUE(app::document::isFilling(pane));
    testing_support::waitForOpenToShow(pane);
    ASSERT_TRUE(app::document::isFilling(pane));
    EXPECT_EQ(app::document::readsRunning(), 1);  // slices ahead fill up: the worker waits for room
    delete pane;
    // The worker ends with the editor, and the fill never finishes.
    app::document::waitForReadsToEnd();
    QApplication::processEvents();
    EXPECT_FALSE(done);
}

// The file is read on the worker in pieces, and its text shown in slices as the
// pieces come: a CR LF or a line may be cut anywhere between two pieces.
TEST_F(DocumentLoadTest, TextReadInPiecesEqualsAWholeOpen) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(3000, 9) + "\r\nlast\r";
    QPlainTextEdit whole;
    app::document::setBytes(&whole, bytes);
    struct Case {
        qsizetype piece, slice;
    } const cases[] = {{1, 64}, {2, 5}, {3, 999}, {97, 64}, {100000, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pieces of " << c.piece << ", slices of " << c.slice);
        fake.files.readPiece = c.piece;
        app::document::loadSettings().sliceBytes = c.slice;
        startOpen(bytes);
        app::document::waitForFill(editor());

        EXPECT_NE(fake.files.readingThread(kFile), nullptr);
        EXPECT_FALSE(fake.files.touchingThreads(kFile).contains(QThread::currentThread()));
        EXPECT_EQ(app::document::bytes(editor()), bytes);
        EXPECT_EQ(blockStates(editor()), blockStates(&whole));
        EXPECT_EQ(window->currentDocumentPath(), kFile);
    }
}

// Esc while the file is still being read, before or after its first lines show:
// the read stops there, and the document, its path and the keys stay.
TEST_F(DocumentLoadTest, CancelDuringTheReadStopsItAndKeepsThePreviousDocument) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(40000, 5);
    fake.files.readPiece = 100;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "after the first lines show" : "before anything shows");
        app::document::setBytes(editor(), "before");
        editor()->insertPlainText(QStringLiteral("x"));
        const QTextDocument* previous = editor()->document();
        fake.files.bytesHandedOver = 0;
        fake.dialogs.messageBoxes.clear();

        fake.files.stallAfter = {{kFile, shown ? bytes.size() / 2 : 0}};
        startOpen(bytes);
        if (shown) untilPartShown();
        fake.files.waitForStall();
        QTest::keyClick(editor(), Qt::Key_Escape);
        // Given back while the read still sits stalled: the cancel waits for nothing.
        EXPECT_FALSE(app::document::isFilling(editor()));
        EXPECT_EQ(editor()->document(), previous);
        EXPECT_EQ(app::document::readsRunning(), 1);
        fake.files.endStalls();
        app::document::waitForReadsToEnd();
        const qsizetype read = fake.files.bytesHandedOver;
        QApplication::processEvents();

        EXPECT_LT(read, bytes.size());
        EXPECT_EQ(fake.files.bytesHandedOver, read);
        EXPECT_FALSE(app::document::isFilling(editor()));
        EXPECT_EQ(editor()->document(), previous);
        EXPECT_EQ(app::document::bytes(editor()), QByteArray("xbefore"));
        EXPECT_TRUE(editor()->document()->isModified());
        EXPECT_FALSE(editor()->isReadOnly());
        EXPECT_EQ(fake.dialogs.messageBoxes.size(), 1);  // the save question only
        EXPECT_EQ(window->currentDocumentPath(), kOther);
        EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kOther);
        EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);
    }
}

// A long file that turns out not to be readable once its read has begun on the
// worker: the message is the one a short file gets, and nothing changes, even
// where part of the text had shown.
TEST_F(DocumentLoadTest, ReadFailingOnTheWorkerIsReportedAndChangesNothing) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(20000, 8);
    fake.files.readPiece = 100;
    struct Case {
        const char* name;
        std::function<void(const QString&)> fail;
        QString message;
    } const cases[] = {
        {"not a regular file",
         [this](const QString& p) {
             fake.files.readErrors.insert(p, platform::ReadError::NotRegular);
         },
         QStringLiteral("无法打开文件：%1\n它不是普通文件。")},
        {"too large",
         [this](const QString& p) {
             fake.files.readErrors.insert(p, platform::ReadError::TooLarge);
         },
         QStringLiteral("无法打开文件：%1\n文件太大。")},
        {"unreadable", [this](const QString& p) { fake.files.unreadable << p; },
         QStringLiteral("无法读取文件：%1")},
        {"no memory for its lines",
         [this](const QString& p) {
             // Long lines first, then many short ones: weighed on its start, the text
             // fits; once read, its lines do not.
             using namespace app::document;
             const QByteArray skewed =
                 QByteArray(512 * 1024, 'x') + QByteArray("\r\n").repeated(1 << 17);
             fake.files.contents.insert(p, skewed);
             fake.files.claimedSizes.insert(p, skewed.size());
             fake.system.memory = kMemoryReserve + textMemory(skewed.size(), 1000);
         },
         QStringLiteral("无法打开文件：%1\n内存不足以打开这么大的文件。")},
        {"fails half way",
         [&](const QString& p) {
             // Held just before it fails until part of the text shows.
             fake.files.stallAfter.insert(p, bytes.size() / 2 - 100);
             fake.files.failAfter.insert(p, bytes.size() / 2);
         },
         QStringLiteral("无法读取文件：%1")},
    };
    for (const char* item : {"打开&D", "历史1"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << item << ", " << c.name);
            fake.system.memory = qint64(1) << 30;
            const QString failing = QByteArray(item) == "打开&D" ? kFile : kOther;
            fake.files.readErrors.clear();
            fake.files.unreadable.clear();
            fake.files.failAfter.clear();
            fake.files.stallAfter.clear();
            fake.files.contents.insert(failing, bytes);
            fake.files.claimedSizes = {{failing, bytes.size()}};
            c.fail(failing);
            app::document::setBytes(editor(), "unsaved");
            editor()->insertPlainText(QStringLiteral("!"));
            const QByteArray before = app::document::bytes(editor());
            const Qt::ScrollBarPolicy bars = editor()->verticalScrollBarPolicy();
            fake.dialogs.messageBoxes.clear();
            fake.dialogs.messageBoxAnswers = {platform::mb::kResultNo};
            fake.dialogs.fileDialogAnswers = {kFile};

            choose(item);
            ASSERT_TRUE(app::document::isFilling(editor()));
            if (fake.files.failAfter.contains(failing)) {
                untilPartShown();
                fake.files.endStalls();
            }
            app::document::waitForFill(editor());

            ASSERT_EQ(fake.dialogs.messageBoxes.size(), 2);
            EXPECT_EQ(fake.dialogs.messageBoxes[1].text, c.message.arg(failing));
            EXPECT_EQ(fake.dialogs.messageBoxes[1].style, 16);
            EXPECT_EQ(fake.dialogs.messageBoxes[1].title, QStringLiteral("TavelunV2.4"));
            EXPECT_EQ(app::document::bytes(editor()), before);
            EXPECT_TRUE(editor()->document()->isModified());
            EXPECT_FALSE(editor()->isReadOnly());
            EXPECT_EQ(editor()->verticalScrollBarPolicy(), bars);
            EXPECT_EQ(window->currentDocumentPath(), kOther);
            EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kOther);
            EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);
            EXPECT_EQ(progress(), nullptr);
        }
    }
}

// An editor given another file while it still reads one (as a pane can be): the
// first read stops and its end never runs; the second file is what shows. What
// the first would still take counts as free for the second, which replaces it.
TEST_F(DocumentLoadTest, SecondOpenDuringAReadReplacesIt) {
    using namespace app::document;
    const QByteArray first = testing_support::mixedDocumentBytes(40000, 1);
    const QByteArray second = testing_support::mixedDocumentBytes(40000, 2);
    fake.files.contents.insert(kFile, first);
    fake.files.contents.insert(kOther, second);
    fake.files.readPiece = 100;
    fake.files.stallAfter = {{kFile, first.size() / 10}};
    // Room for one of the two, not for both.
    const qint64 share = std::max(textMemory(first.size(), weighLines(first)),
                                  textMemory(second.size(), weighLines(second)));
    fake.system.memory = kMemoryReserve + memoryOnTheWay() + share * 3 / 2;
    QPlainTextEdit pane;
    int firstDone = 0, secondDone = 0;
    app::openDocumentFile(&pane, kFile, [&] { ++firstDone; });
    testing_support::waitForOpenToShow(&pane);
    ASSERT_TRUE(app::document::isFilling(&pane));
    fake.files.waitForStall();

    app::openDocumentFile(&pane, kOther, [&] { ++secondDone; });
    app::document::waitForFill(&pane);
    fake.files.endStalls();
    app::document::waitForReadsToEnd();
    QApplication::processEvents();

    EXPECT_LT(fake.files.bytesHandedOver, first.size() + second.size());
    EXPECT_EQ(app::document::bytes(&pane), second);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

// A long document that an open replaces, or a cancelled fill's, is deleted on a
// thread of its own; the clean-up waits for it.
TEST_F(DocumentLoadTest, LongDocumentLetGoIsDeletedAside) {
    const QByteArray previousBytes = QByteArray("0123456789\r\n").repeated(110000);
    const QByteArray openedBytes = QByteArray("abcdefghij\n").repeated(220000);
    app::document::loadSettings().sliceBytes = 1500000;
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "finished");
        app::document::setBytes(editor(), previousBytes);
        QPointer<QTextDocument> previous = editor()->document();
        startOpen(openedBytes);
        untilPartShown();
        QPointer<QTextDocument> filled =
            const_cast<QTextDocument*>(app::document::shownDocument(editor()));
        ASSERT_GE(filled->characterCount(), 1 << 20);
        if (cancelled)
            QTest::keyClick(editor(), Qt::Key_Escape);
        else
            app::document::waitForFill(editor());
        app::document::waitForDocumentsLetGo();

        EXPECT_EQ(previous.isNull(), !cancelled);
        EXPECT_EQ(filled.isNull(), cancelled);
        EXPECT_EQ(app::document::bytes(editor()), cancelled ? previousBytes : openedBytes);
    }
}

// A cancel or a failed read gives the previous document back as it is: neither
// it nor the half-filled one is laid out again (with millions of lines, that
// froze the window for seconds and could take more memory than there was).
TEST_F(DocumentLoadTest, CancelOrFailedReadLaysNoDocumentOutAgain) {
    const QByteArray bytes = testing_support::mixedDocumentBytes(20000, 6);
    fake.files.readPiece = 100;
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "failed");
        app::document::setBytes(editor(), testing_support::mixedDocumentBytes(3000, 2));
        editor()->insertPlainText(QStringLiteral("x"));
        QTextDocument* previous = editor()->document();
        fake.files.failAfter.clear();
        fake.files.stallAfter = {{kFile, bytes.size() / 2}};
        if (!cancelled) fake.files.failAfter.insert(kFile, bytes.size() / 2 + 100);
        fake.dialogs.messageBoxes.clear();
        startOpen(bytes);
        untilPartShown();
        QPointer<QTextDocument> half = const_cast<QTextDocument*>(app::document::shownDocument(editor()));
        int laidOut = 0;
        for (QTextDocument* doc : {previous, half.data()})
            QObject::connect(doc->documentLayout(), &QAbstractTextDocumentLayout::update, editor(),
                             [&] { ++laidOut; });
        fake.files.waitForStall();
        if (cancelled) {
            QTest::keyClick(editor(), Qt::Key_Escape);
            fake.files.endStalls();
        } else {
            fake.files.endStalls();
            app::document::waitForFill(editor());
        }
        QApplication::processEvents();

        EXPECT_FALSE(app::document::isFilling(editor()));
        EXPECT_EQ(editor()->document(), previous);
        EXPECT_EQ(laidOut, 0);
        EXPECT_EQ(fake.dialogs.messageBoxes.size(), cancelled ? 1 : 2);
        EXPECT_EQ(testing_support::fillView(editor()), nullptr);
        app::document::waitForReadsToEnd();
        app::document::waitForDocumentsLetGo();
        EXPECT_TRUE(half.isNull());
    }
}

// A file written over while it is read is read again from its start: what
// shows is the new file whole, nothing of the old one. One that keeps changing
// is not opened, and says why.
TEST_F(DocumentLoadTest, FileWrittenOverDuringItsReadIsReadAgainNeverMixed) {
    const QByteArray old = testing_support::mixedDocumentBytes(20000, 3);
    const QByteArray fresh = testing_support::mixedDocumentBytes(15000, 4);
    fake.files.readPiece = 100;
    for (const int changes : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << changes << " changes");
        app::document::setBytes(editor(), "unsaved");
        editor()->insertPlainText(QStringLiteral("!"));
        const QByteArray before = app::document::bytes(editor());
        const QString path = window->currentDocumentPath();
        fake.files.contents.insert(kFile, old);
        fake.files.changesDuringRead = {{kFile, changes}};
        fake.files.contentAfterChange = {{kFile, fresh}};
        // Part of the old text shows before the first change is seen.
        fake.files.stallAfter = {{kFile, old.size() / 2 - 100}};
        fake.dialogs.messageBoxes.clear();
        startOpen(old);
        fake.files.contents.insert(kFile, old);  // as the open found it
        untilPartShown();
        fake.files.endStalls();
        app::document::waitForFill(editor());

        const bool opened = changes < 3;
        EXPECT_EQ(app::document::bytes(editor()), opened ? fresh : before);
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), opened ? 1 : 2);
        if (!opened) {
            EXPECT_EQ(fake.dialogs.messageBoxes[1].text,
                      QStringLiteral("无法读取文件：%1\n文件在读取时一直被改动。").arg(kFile));
        }
        EXPECT_EQ(window->currentDocumentPath(), opened ? kFile : path);
    }
}

}  // namespace
