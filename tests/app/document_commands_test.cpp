/*
 * Checks the document commands (New, Open, Save, Save As, the history entry, clearing the history
 * and Print) by triggering their menu items on the window and reading what `fake` recorded:
 * message boxes, file dialogs, file writes and prints, each answered from queued answers. Each
 * test starts a window with startWith, changes the text with setBytes (flag left clear) or type
 * (flag set), runs an item with choose, then compares the shown bytes, the modified flag, the
 * current path and the stored settings. Looping tests delete the window and null it, so the next
 * pass builds a new one.
 */
#include "app/document_commands.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "app/document_load.h"
#include "app/document_text.h"
#include "app/settings_store.h"
#include "formats/gbk.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"

using testing_support::AppTest;
namespace mb = platform::mb;

namespace {

// GBK can encode these Chinese characters, so this path can be stored in the settings file, unlike
// the emoji path further down.
const QString kFile = QStringLiteral("/home/u/笔记.txt");
const QString kOther = QStringLiteral("/home/u/other.txt");

class DocumentCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Only the feedback answer is stored here, so a plain start() opens untitled with the
        // history hidden.
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
    }

    // Starts with a stored document path (empty: untitled).
    void startWith(const QString& storedPath) {
        // Both keys get the same full path, and OpenReadsTheFileAndRemembersIt shows the dialog's
        // initial folder is that file name as it stands.
        if (!storedPath.isEmpty())
            testing_support::setSettings(fake, {testing_support::feedbackAnswerLine(),
                                                QStringLiteral("打开对话框/初始目录=") + storedPath,
                                                QStringLiteral("Tavelun/文件路径=") + storedPath});
        start();
    }

    // A user's edit: sets the modified flag.
    void type(const QString& text) {
        // Moving to the end first makes the typed text an append, so expectations read as the old
        // text plus the typed text, e.g. "old" and "x" give "oldx".
        editor()->moveCursor(QTextCursor::End);
        editor()->insertPlainText(text);
    }

    // The item, and the open it starts until it has ended.
    void choose(const char* caption) {
        window->menuItem(QString::fromUtf8(caption))->trigger();
        // Waiting for the fill means every check after choose sees the end state of any open the
        // item started.
        app::document::waitForFill(editor());
    }

    // Returns the document as file bytes, with each line keeping its own ending, so it compares
    // directly with file contents.
    QByteArray shownBytes() const { return app::document::bytes(editor()); }
    bool modified() const { return editor()->document()->isModified(); }
    // The history submenu is visible only while a path is stored; ClearHistoryStoresBothKeysEmpty
    // hides it.
    bool historyShown() const {
        return window->submenu(QStringLiteral("历史记录"))->menuAction()->isVisible();
    }
};

// New asks to save a modified document. Only No, or Yes with a successful write, lets New empty
// the text.
TEST_F(DocumentCommandsTest, SaveQuestionDecidesWhetherNewGoesOn) {
    struct Case {
        const char* name;
        // Queued answer to the save question.
        int answer;
        std::optional<QString> dialog;  // save dialog answer when Yes
        // When set, writes to kOther fail, which adds one error message.
        bool unwritable;
        bool cleared;       // the new document replaced the text
        bool written;       // the chosen file holds the old text
        int errorMessages;  // besides the question
    } const cases[] = {
        {"cancel", mb::kResultCancel, {}, false, false, false, 0},
        {"no", mb::kResultNo, {}, false, true, false, 0},
        {"yes, saved", mb::kResultYes, kOther, false, true, true, 0},
        {"yes, dialog cancelled", mb::kResultYes, std::nullopt, false, false, false, 0},
        {"yes, write failed", mb::kResultYes, kOther, true, false, false, 1},
    };
    // Even with kFile stored, Yes opens a Save dialog, and the text goes to the file chosen there.
    startWith(kFile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass rebuilds "old" plus a typed "x", so the flag is set and the expected bytes are
        // "oldx".
        app::document::setBytes(editor(), "old");
        type(QStringLiteral("x"));
        fake.dialogs.messageBoxes.clear();
        fake.dialogs.fileDialogs.clear();
        // Removing kOther lets the written check tell a fresh write from an earlier pass.
        fake.files.contents.remove(kOther);
        fake.files.unwritable = c.unwritable ? QStringList{kOther} : QStringList{};
        fake.dialogs.messageBoxAnswers = {c.answer};
        fake.dialogs.fileDialogAnswers = {c.dialog};

        choose("新建&X");

        ASSERT_GE(fake.dialogs.messageBoxes.size(), 1);
        const auto& question = fake.dialogs.messageBoxes.first();
        EXPECT_EQ(question.text, QStringLiteral("文件已经被修改，是否保存？"));
        EXPECT_EQ(question.style, 35);
        EXPECT_EQ(question.title, QStringLiteral("TavelunV2.4"));
        // One question, plus one error only in the failed-write case.
        EXPECT_EQ(fake.dialogs.messageBoxes.size(), 1 + c.errorMessages);
        if (c.errorMessages) {
            EXPECT_EQ(fake.dialogs.messageBoxes.last().style, 16);
            EXPECT_TRUE(fake.dialogs.messageBoxes.last().text.contains(kOther));
        }
        if (c.answer == mb::kResultYes) {
            ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
            EXPECT_EQ(fake.dialogs.fileDialogs[0].title, QStringLiteral("保存"));
            EXPECT_EQ(fake.dialogs.fileDialogs[0].kind, platform::FileDialogKind::Save);
        }
        // A missing key yields an empty QByteArray, which is what every unwritten case expects.
        EXPECT_EQ(fake.files.contents.value(kOther), c.written ? QByteArray("oldx") : QByteArray());
        EXPECT_EQ(shownBytes(), c.cleared ? QByteArray() : QByteArray("oldx"));
        // Where New stopped (cancel, dialog cancelled, write failed) the flag stays set, because
        // the text is still unsaved.
        EXPECT_EQ(modified(), !c.cleared);
        EXPECT_EQ(window->currentDocumentPath(), kFile);  // never changed by New
    }
}

TEST_F(DocumentCommandsTest, NewOnUnmodifiedDocumentAsksNothing) {
    // Untitled, and setBytes leaves the flag clear, so New must empty the text without a question.
    startWith({});
    app::document::setBytes(editor(), "text");
    choose("新建&X");
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
}

TEST_F(DocumentCommandsTest, OpenReadsTheFileAndRemembersIt) {
    startWith(kOther);
    // The file mixes CR LF with a bare LF. The plain text shows both as line breaks, yet the bytes
    // must come back unchanged.
    const QByteArray bytes = formats::gbk::encode(QStringLiteral("中文\r\n第二行\nend"));
    fake.files.contents.insert(kFile, bytes);
    fake.dialogs.fileDialogAnswers = {kFile};

    choose("打开&D");

    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest shown = fake.dialogs.fileDialogs[0];
    // The filter is compared exactly, trailing space included.
    EXPECT_EQ(shown.filter, QStringLiteral("文本文件（*.txt）|*.txt|所有文件|*.* "));
    EXPECT_EQ(shown.title, QStringLiteral("打开"));
    EXPECT_EQ(shown.kind, platform::FileDialogKind::Open);
    EXPECT_EQ(shown.initialFolder, kOther);  // the stored file's full name
    EXPECT_EQ(shownBytes(), bytes);
    EXPECT_EQ(editor()->toPlainText(), QStringLiteral("中文\n第二行\nend"));
    EXPECT_FALSE(modified());
    EXPECT_EQ(window->currentDocumentPath(), kFile);
    // A successful open stores the new path under both keys and puts it first in the history.
    EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kFile);
    EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kFile);
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), kFile);
    EXPECT_TRUE(historyShown());
    // The filter stays for the next use of the dialog.
    type(QStringLiteral("x"));
    // The Save As dialog that follows must be given the filter the Open dialog used.
    choose("另存为&L");
    EXPECT_EQ(fake.dialogs.fileDialogs.last().filter, shown.filter);
}

// A file name GBK cannot hold stays out of the settings file (it would come back
// as another name); this session still saves to that very file.
TEST_F(DocumentCommandsTest, PathGbkCannotHoldIsSavedToButNotStored) {
    // The emoji has no GBK form, so this path cannot be stored.
    const QString emojiFile = QStringLiteral("/home/u/笔记😀.txt");
    startWith(kOther);
    // The settings file is snapshotted so the checks can show the open and the save left it
    // untouched.
    const QByteArray settingsBefore = fake.files.contents.value(fake.settingsPath());
    fake.files.contents.insert(emojiFile, "old");
    fake.dialogs.fileDialogAnswers = {emojiFile};
    choose("打开&D");
    ASSERT_EQ(window->currentDocumentPath(), emojiFile);
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), emojiFile);
    EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), settingsBefore);
    // The history caption shows the emoji path, yet the stored last document is still kOther.
    EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);

    type(QStringLiteral("新"));
    fake.files.writes.clear();
    choose("保存&B");
    // Exactly one write, to the emoji path itself.
    EXPECT_EQ(fake.files.writes, QStringList{emojiFile});
    EXPECT_EQ(fake.files.contents.value(emojiFile), formats::gbk::encode(QStringLiteral("old新")));
    // No file exists at the name the emoji path takes with '?' in place of the emoji.
    EXPECT_FALSE(fake.files.contents.contains(QStringLiteral("/home/u/笔记?.txt")));
    EXPECT_EQ(fake.files.contents.value(fake.settingsPath()), settingsBefore);

    // The history entry opens what it names.
    app::document::setBytes(editor(), "other");
    // The history entry reads the current path back, showing the GBK bytes the save wrote.
    choose("历史1");
    EXPECT_EQ(shownBytes(), formats::gbk::encode(QStringLiteral("old新")));
}

TEST_F(DocumentCommandsTest, CancelledOpenStillShowsTheHistoryEntry) {
    // The open is cancelled either at the save question or in the file dialog, with no file answer
    // queued.
    for (const bool atQuestion : {true, false}) {
        SCOPED_TRACE(atQuestion ? "cancelled at the question" : "cancelled in the dialog");
        // Removing and rewriting the settings file gives each pass a fresh start with no stored
        // path and the history hidden.
        fake.files.contents.remove(fake.settingsPath());
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
        start();
        ASSERT_FALSE(historyShown());
        // Another copy of the program stored a file meanwhile.
        app::writeSetting(app::settings::kLastDocument, kFile);
        app::document::setBytes(editor(), "keep");
        // Only a modified document gets the question. Otherwise the queued Cancel is never asked,
        // and the dialog is shown instead.
        if (atQuestion) type(QStringLiteral("!"));
        fake.dialogs.messageBoxAnswers = {mb::kResultCancel};
        fake.dialogs.fileDialogs.clear();

        choose("打开&D");

        EXPECT_TRUE(historyShown());
        EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), kFile);
        EXPECT_EQ(fake.dialogs.fileDialogs.size(), atQuestion ? 0 : 1);
        EXPECT_TRUE(window->currentDocumentPath().isEmpty());
        // startsWith allows for the "!" typed in the question pass.
        EXPECT_TRUE(editor()->toPlainText().startsWith(QStringLiteral("keep")));
        delete window;
        window = nullptr;
    }
}

TEST_F(DocumentCommandsTest, UnreadableFileLeavesDocumentPathAndSettingsAlone) {
    startWith(kOther);
    fake.files.unreadable << kFile;
    app::document::setBytes(editor(), "unsaved");
    type(QStringLiteral("!"));
    fake.dialogs.messageBoxAnswers = {mb::kResultNo};
    fake.dialogs.fileDialogAnswers = {kFile};

    choose("打开&D");

    // First the save question (answered No), then the read error.
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 2);
    EXPECT_EQ(fake.dialogs.messageBoxes[1].style, 16);
    EXPECT_EQ(fake.dialogs.messageBoxes[1].title, QStringLiteral("TavelunV2.4"));
    EXPECT_TRUE(fake.dialogs.messageBoxes[1].text.contains(kFile));
    EXPECT_EQ(shownBytes(), QByteArray("unsaved!"));
    EXPECT_TRUE(modified());
    // The failed read leaves the path, both keys, the text and the flag as they were.
    EXPECT_EQ(window->currentDocumentPath(), kOther);
    EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);
    EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kOther);
}

// A FIFO, a device or a file too large to hold: the message names the file and
// says why; the document, its path, the stored keys and the flag stay.
TEST_F(DocumentCommandsTest, PathThatCannotBeOpenedChangesNothing) {
    struct Case {
        platform::ReadError error;
        QString message;
    } const cases[] = {
        {platform::ReadError::NotRegular, QStringLiteral("无法打开文件：%1\n它不是普通文件。")},
        {platform::ReadError::TooLarge, QStringLiteral("无法打开文件：%1\n文件太大。")},
        {platform::ReadError::Unreadable, QStringLiteral("无法读取文件：%1")},
    };
    // Each read error is tried through the Open dialog and through the history entry.
    for (const char* item : {"打开&D", "历史1"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(item) + " " + c.message.toStdString());
            startWith(kOther);
            // Opening picks kFile; the history entry reads the current path.
            const QString failing =
                QString::fromUtf8(item) == QStringLiteral("打开&D") ? kFile : kOther;
            fake.files.readErrors = {{failing, c.error}};
            app::document::setBytes(editor(), "unsaved");
            type(QStringLiteral("!"));
            fake.dialogs.messageBoxes.clear();
            fake.dialogs.messageBoxAnswers = {mb::kResultNo};
            fake.dialogs.fileDialogAnswers = {kFile};

            choose(item);

            ASSERT_EQ(fake.dialogs.messageBoxes.size(), 2);
            EXPECT_EQ(fake.dialogs.messageBoxes[1].text, c.message.arg(failing));
            EXPECT_EQ(fake.dialogs.messageBoxes[1].style, 16);
            EXPECT_EQ(fake.dialogs.messageBoxes[1].title, QStringLiteral("TavelunV2.4"));
            EXPECT_EQ(shownBytes(), QByteArray("unsaved!"));
            EXPECT_TRUE(modified());
            EXPECT_EQ(window->currentDocumentPath(), kOther);
            EXPECT_EQ(app::readSetting(app::settings::kLastDocument), kOther);
            EXPECT_EQ(app::readSetting(app::settings::kOpenDialogFolder), kOther);
            delete window;
            window = nullptr;
        }
    }
}

// Saving an untitled document asks for a file and writes it, but the document stays untitled and
// modified, so the next Save asks again.
TEST_F(DocumentCommandsTest, UntitledSaveWritesButStaysUntitledAndModified) {
    startWith({});
    type(QStringLiteral("draft"));
    fake.dialogs.fileDialogAnswers = {kFile};

    choose("保存&B");

    EXPECT_EQ(fake.files.contents.value(kFile), QByteArray("draft"));
    EXPECT_TRUE(window->currentDocumentPath().isEmpty());
    EXPECT_TRUE(modified());
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(fake.dialogs.fileDialogs[0].title, QStringLiteral("保存"));
    EXPECT_EQ(fake.dialogs.fileDialogs[0].kind, platform::FileDialogKind::Save);
    choose("保存&B");
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 2);  // asked again
}

TEST_F(DocumentCommandsTest, UnmodifiedDocumentIsNotWritten) {
    for (const QString& path : {QString(), kFile}) {
        SCOPED_TRACE(path.toStdString());
        startWith(path);
        fake.files.contents.insert(kFile, "on disk");
        type(QStringLiteral("typed"));
        fake.dialogs.messageBoxAnswers = {mb::kResultNo};
        // New, answered No, empties the text and clears the flag. The Save that follows then
        // writes nothing and asks nothing, titled or untitled.
        choose("新建&X");
        fake.files.writes.clear();
        choose("保存&B");
        EXPECT_TRUE(fake.files.writes.isEmpty());
        EXPECT_TRUE(fake.dialogs.fileDialogs.isEmpty());
        EXPECT_EQ(fake.files.contents.value(kFile), QByteArray("on disk"));
        delete window;
        window = nullptr;
    }
}

TEST_F(DocumentCommandsTest, TitledSaveWritesOverTheFileAndClearsTheFlag) {
    startWith(kFile);
    fake.files.contents.insert(kFile, "old content");
    type(QStringLiteral("新的\n文字"));
    // The caret is put at position 1 so the checks can show it survives the save.
    editor()->moveCursor(QTextCursor::Start);
    editor()->moveCursor(QTextCursor::Right);

    choose("保存&B");

    // The typed LF is written as CR LF, in GBK.
    const QByteArray expected = formats::gbk::encode(QStringLiteral("新的\r\n文字"));
    EXPECT_EQ(fake.files.contents.value(kFile), expected);
    EXPECT_TRUE(fake.dialogs.fileDialogs.isEmpty());
    EXPECT_FALSE(modified());
    // After the save the editor shows what the file holds, with the caret still at 1 and no
    // selection.
    EXPECT_EQ(shownBytes(), expected);
    EXPECT_EQ(editor()->textCursor().position(), 1);
    EXPECT_FALSE(editor()->textCursor().hasSelection());
}

TEST_F(DocumentCommandsTest, TitledSaveShowsWhatTheFileHoldsAfterwards) {
    startWith(kFile);
    fake.files.contents.insert(kFile, "old content");
    // After the write, the file's content is replaced by these bytes; the editor shows them and
    // clears the flag, keeping none of its own text.
    fake.files.replacedAfterWrite.insert(kFile, "changed\nby another writer");
    type(QStringLiteral("mine"));

    choose("保存&B");

    EXPECT_EQ(shownBytes(), QByteArray("changed\nby another writer"));
    EXPECT_FALSE(modified());
}

TEST_F(DocumentCommandsTest, FailedWriteKeepsTheTextAndTheFlag) {
    startWith(kFile);
    fake.files.contents.insert(kFile, "old content");
    fake.files.unwritable << kFile;
    type(QStringLiteral("unsaved work"));

    choose("保存&B");

    // The failed write leaves the file, the text and the flag untouched, and shows one message
    // naming the file.
    EXPECT_EQ(fake.files.contents.value(kFile), QByteArray("old content"));
    EXPECT_EQ(shownBytes(), QByteArray("unsaved work"));
    EXPECT_TRUE(modified());
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].style, 16);
    EXPECT_EQ(fake.dialogs.messageBoxes[0].title, QStringLiteral("TavelunV2.4"));
    EXPECT_TRUE(fake.dialogs.messageBoxes[0].text.contains(kFile));

    // Save as to an unwritable file: reported, nothing else changes.
    fake.dialogs.fileDialogAnswers = {kFile};
    choose("另存为&L");
    // Save As to the same unwritable file adds a second message.
    EXPECT_EQ(fake.dialogs.messageBoxes.size(), 2);
    EXPECT_EQ(shownBytes(), QByteArray("unsaved work"));
    EXPECT_TRUE(modified());
}

TEST_F(DocumentCommandsTest, SaveAsWritesWhateverTheFlagAndChangesNothing) {
    startWith(kFile);
    // setBytes leaves the flag clear, yet Save As still writes. Afterwards the path stays kFile
    // and the flag stays clear.
    app::document::setBytes(editor(), "a\nb");
    fake.dialogs.fileDialogAnswers = {kOther};
    choose("另存为&L");
    EXPECT_EQ(fake.files.contents.value(kOther), QByteArray("a\nb"));
    EXPECT_EQ(window->currentDocumentPath(), kFile);
    EXPECT_FALSE(modified());
    EXPECT_EQ(fake.dialogs.fileDialogs.last().title, QStringLiteral("保存"));
    EXPECT_EQ(fake.dialogs.fileDialogs.last().kind, platform::FileDialogKind::Save);
}

TEST_F(DocumentCommandsTest, HistoryEntryReloadsTheCurrentFileAfterAsking) {
    startWith(kFile);
    fake.files.contents.insert(kFile, "from disk");
    type(QStringLiteral("unsaved"));

    // Cancel at the question keeps the unsaved text. The No below reloads the file from disk.
    fake.dialogs.messageBoxAnswers = {mb::kResultCancel};
    choose("历史1");
    EXPECT_EQ(shownBytes(), QByteArray("unsaved"));

    fake.dialogs.messageBoxAnswers = {mb::kResultNo};
    choose("历史1");
    EXPECT_EQ(shownBytes(), QByteArray("from disk"));
    EXPECT_FALSE(modified());
    // A reload also sets the file dialog's stored file name to the current path.
    EXPECT_EQ(window->fileDialog.settings.fileName, kFile);

    // Unreadable now: reported, the text stays.
    type(QStringLiteral("!"));
    fake.files.unreadable << kFile;
    fake.dialogs.messageBoxAnswers = {mb::kResultNo};
    choose("历史1");
    EXPECT_EQ(fake.dialogs.messageBoxes.last().style, 16);
    EXPECT_TRUE(fake.dialogs.messageBoxes.last().text.contains(kFile));
    EXPECT_EQ(shownBytes(), QByteArray("from disk!"));
    EXPECT_TRUE(modified());
}

TEST_F(DocumentCommandsTest, HistoryEntryWithoutPathEmptiesTheDocument) {
    startWith({});
    // setBytes leaves the flag clear, so with no path the entry empties the text without asking.
    app::document::setBytes(editor(), "text");
    choose("历史1");
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

TEST_F(DocumentCommandsTest, ClearHistoryStoresBothKeysEmpty) {
    startWith(kFile);
    ASSERT_TRUE(historyShown());
    choose("清除记录");
    EXPECT_FALSE(historyShown());
    // Once both keys are empty, the hidden history item falls back to this caption.
    EXPECT_EQ(window->menuItemCaption(QStringLiteral("历史1")), QStringLiteral("... ..."));
    EXPECT_EQ(window->currentDocumentPath(), kFile);
    const QString file = formats::gbk::decode(fake.files.contents.value(fake.settingsPath()));
    // The key may be followed by CR LF or end the file, so either form counts as stored empty.
    EXPECT_TRUE(file.contains(QStringLiteral("文件路径=\r\n")) ||
                file.endsWith(QStringLiteral("文件路径=")))
        << file.toStdString();
    EXPECT_TRUE(file.contains(QStringLiteral("初始目录=\r\n")) ||
                file.endsWith(QStringLiteral("初始目录=")))
        << file.toStdString();
}

TEST_F(DocumentCommandsTest, PrintHandsTheTextAndTheEditorsFontToThePrinter) {
    startWith({});
    // The file's CR LF reaches the printer as a plain line break.
    app::document::setBytes(editor(), formats::gbk::encode(QStringLiteral("第一行\r\nline 2")));
    choose("打印");
    ASSERT_EQ(fake.dialogs.prints.size(), 1);
    EXPECT_EQ(fake.dialogs.prints[0].text, QStringLiteral("第一行\nline 2"));
    EXPECT_EQ(fake.dialogs.prints[0].fontFamily, editor()->font().family());
    EXPECT_EQ(fake.dialogs.prints[0].fontPixelSize, 20);
}

// The threshold is 1000 GBK bytes. A Chinese character takes two and CR LF counts two, e.g. 499
// Chinese plus CR LF make 998 + 2 = 1000 (bar shown), while 499 Chinese plus LF make 999 (no bar).
TEST_F(DocumentCommandsTest, VerticalScrollBarFromThousandBytesOn) {
    struct Case {
        const char* name;
        QString loaded;  // loaded from the file (counts as a change too)
        QString typed;
        bool vertical;
    } const cases[] = {
        {"999 ASCII", QString(999, u'a'), {}, false},
        {"1000 ASCII", QString(1000, u'a'), {}, true},
        {"999 then typed", QString(999, u'a'), QStringLiteral("b"), true},
        {"499 Chinese + 1", QString(499, u'中') + u'a', {}, false},
        {"500 Chinese", QString(500, u'中'), {}, true},
        {"499 Chinese, then one more", QString(499, u'中'), QStringLiteral("中"), true},
        {"CR LF counts two", QString(499, u'中') + QStringLiteral("\r\n"), {}, true},
        {"LF counts one", QString(499, u'中') + u'\n', {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith({});
        // A new untitled window starts with no vertical bar.
        ASSERT_EQ(editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        app::document::setBytes(editor(), formats::gbk::encode(c.loaded));
        if (!c.typed.isEmpty()) type(c.typed);
        EXPECT_EQ(editor()->verticalScrollBarPolicy(),
                  c.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Shrinking again does not take the scroll bar away.
        editor()->selectAll();
        editor()->insertPlainText(QStringLiteral("x"));
        EXPECT_EQ(editor()->verticalScrollBarPolicy(),
                  c.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        delete window;
        window = nullptr;
    }
}

TEST_F(DocumentCommandsTest, HostileFilesSurviveOpenEditSave) {
    // The byte sequences cover NUL bytes, a dangling lead byte, invalid pairs and mixed line
    // endings. Each must survive open, edit and save byte for byte.
    const QByteArray files[] = {
        QByteArray("a\0b\0\0c\r\n", 9),                 // NUL bytes
        QByteArray::fromHex("41d6d0b9fab0"),            // lone lead byte at the end
        QByteArray::fromHex("8130ff41a1fe8140fe51fe"),  // invalid pairs, FE 51
        QByteArray("one\r\ntwo\nthree\rfour\r\n\n"),    // mixed line ends
        QByteArray::fromHex("80800d0a80"),              // 0x80
        QByteArray::fromHex("d60d0ad60a"),              // lead byte before a line end
        QByteArray::fromHex("fe51fe51"),
    };
    startWith({});
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toHex(' ').toStdString());
        fake.files.contents.insert(kFile, file);
        fake.dialogs.fileDialogAnswers = {kFile};
        choose("打开&D");
        ASSERT_EQ(window->currentDocumentPath(), kFile);
        // An edit that leaves the text as it was still marks it modified.
        type(QStringLiteral("z"));
        editor()->textCursor().deletePreviousChar();
        ASSERT_TRUE(modified());
        // With the file removed, whatever is there afterwards can only come from the save.
        fake.files.contents.remove(kFile);
        choose("保存&B");
        // Hex strings make a mismatch readable in the failure output.
        EXPECT_EQ(fake.files.contents.value(kFile).toHex(' '), file.toHex(' '));
        EXPECT_FALSE(modified());
    }
}

TEST_F(DocumentCommandsTest, ShortcutsAreCtrlAndTheAccessLetter) {
    startWith(kFile);
    // Key clicks reach shortcuts only once the window is active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    editor()->setFocus();
    type(QStringLiteral("abc"));
    editor()->selectAll();

    // In the editor Ctrl+X is Cut, not New.
    QTest::keyClick(editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());

    type(QStringLiteral("saved"));
    QTest::keyClick(editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(fake.files.contents.value(kFile), QByteArray("saved"));

    // Ctrl+L opens the Save dialog, whose title is "保存". No answer is queued, and the later check
    // of the dialog count shows it ended without a write.
    QTest::keyClick(editor(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(fake.dialogs.fileDialogs.last().title, QStringLiteral("保存"));

    QTest::keyClick(editor(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 2);
    EXPECT_EQ(fake.dialogs.fileDialogs.last().title, QStringLiteral("打开"));

    // Outside the editor Ctrl+X is New.
    type(QStringLiteral("more"));
    // The window takes focus away from the editor, so Ctrl+X reaches New, whose question is
    // answered No and the text is emptied.
    window->setFocusPolicy(Qt::StrongFocus);
    window->setFocus();
    ASSERT_FALSE(editor()->hasFocus());
    fake.dialogs.messageBoxAnswers = {mb::kResultNo};
    QTest::keyClick(window, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(fake.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(editor()->toPlainText().isEmpty());
}

}  // namespace
