/*
 * Tests the multi-view reader window opened from the main window's menu, through the ReaderTest
 * fixture on a fake platform: fake file contents, queued file and font dialog answers, and
 * recorded message boxes, shell opens and file writes. The window holds ten tabbed pages, each
 * with a plain text pane, and a menu bar whose items open a file into a pane, change a pane's
 * background or font, or visit a web page. Tests check the built layout; that each open or font
 * command touches only its own pane; that pane bytes survive decoding; that cancels and read
 * failures leave panes as they were; and that long files fill in slices that hold off further
 * commands on that pane.
 */
#include "reader/multi_reader_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/document_load.h"
#include "app/document_text.h"
#include "app/program_info.h"
#include "formats/gbk.h"
#include "reader/reader_fixture.h"
#include "support/gbk_bytes.h"
#include "support/mixed_document.h"
#include "widgets/tab_page.h"

using namespace testing_support;

namespace {

TEST_F(ReaderTest, WindowIsBuiltAsDefined) {
    ASSERT_TRUE(open());
    EXPECT_EQ(reader->windowTitle(), QStringLiteral("多面阅读"));
    EXPECT_EQ(reader->size(), QSize(641, 383));
    EXPECT_EQ(reader->parentWidget(), window);
    EXPECT_FALSE(reader->isModal());

    // The menu bar, item by item: captions, order, submenus; all enabled, visible,
    // unchecked; each open item with its own shortcut.
    QStringList outline;
    // Recursive walk of the menu tree: each action adds its caption, indented one space per level,
    // plus a tab and its shortcut text if it has one; every action must be enabled, visible and
    // unchecked.
    std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& indent) {
            for (QAction* a : actions) {
                EXPECT_TRUE(a->isEnabled() && a->isVisible() && !a->isChecked());
                QString line = indent + a->text();
                if (!a->shortcut().isEmpty()) line += u'\t' + a->shortcut().toString();
                outline << line;
                if (a->menu()) walk(a->menu()->actions(), indent + u' ');
            }
        };
    walk(reader->menuBar->actions(), {});
    QStringList expected{u("打开")};
    for (int n = 1; n <= 10; ++n)
        expected << u(" 打开第%1面\tCtrl+%2").arg(u(kNumerals[n - 1])).arg(n % 10);
    expected << u("页面调整") << u(" 背景颜色");
    // Ten colour items sit under the background submenu and ten font items under the font submenu,
    // both two levels deep.
    for (const char* numeral : kNumerals) expected << u("  第%1面设置").arg(u(numeral));
    expected << u(" 字体");
    for (const char* numeral : kNumerals) expected << u("  更改第%1面").arg(u(numeral));
    expected << u("访问网站") << u(" Pellora技術社區");
    EXPECT_EQ(outline, expected);

    // Units below the menu bar, in the client area's coordinates.
    EXPECT_EQ(reader->menuBar->geometry().bottom() + 1, reader->clientArea->y());
    // Menu bar plus client area fill the window's height of 383, the client area starting right
    // below the bar.
    EXPECT_EQ(reader->clientArea->height() + reader->menuBar->height(), 383);
    QTabWidget* tabs = reader->clientArea->findChild<QTabWidget*>(u("高级选择夹1"));
    ASSERT_EQ(tabs, reader->tabContainer);
    EXPECT_EQ(tabs->geometry(), QRect(0, 0, 642, 360));
    EXPECT_EQ(tabs->tabBar()->font().pixelSize(), 12);
    ASSERT_EQ(tabs->count(), 10);
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(tabs->tabText(n - 1), u("第%1面").arg(u(kNumerals[n - 1])));
        // Panes are found by object name with their number appended, and each must be the same
        // widget as reader->pane(n), parented to its page's canvas.
        auto* box = reader->findChild<QPlainTextEdit*>(QStringLiteral("编辑框%1").arg(n));
        ASSERT_EQ(box, reader->pane(n));
        EXPECT_EQ(box->parentWidget(), reader->page(n)->canvas());
        // Each pane sits 24 pixels below its canvas top and is 336 high; 24 + 336 = 360, the tab
        // widget's height.
        EXPECT_EQ(box->geometry(), QRect(0, 24, 640, 336));
        EXPECT_EQ(box->frameShape(), QFrame::WinPanel);
        EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_FALSE(box->isHidden());
    }
    expectDefault({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Each pane covers all that its page shows.
    for (int n = 1; n <= 10; ++n) {
        // Each page is made current before its visible area is compared with its pane's geometry,
        // so the area measured is that of the shown page.
        reader->tabContainer->setCurrentIndex(n - 1);
        EXPECT_TRUE(reader->pane(n)->geometry().contains(reader->page(n)->visibleArea())) << n;
    }
}

TEST_F(ReaderTest, OpenGoesIntoItsPaneAndLeavesTheShownPage) {
    ASSERT_TRUE(open());
    const QStringList writesBefore = fake.files.writes;
    fake.files.contents.insert(u("/docs/七.txt"), g("第七面的文本\r\n第二行"));
    openInto(7, u("/docs/七.txt"));
    // Opening into pane 7 does not switch tabs: the first page stays current.
    EXPECT_EQ(reader->tabContainer->currentIndex(), 0);
    EXPECT_EQ(paneBytes(7), g("第七面的文本\r\n第二行"));
    // paneBytes keeps the file's GBK bytes with CR LF, while toPlainText shows that line end as a
    // single newline.
    EXPECT_EQ(reader->pane(7)->toPlainText(), u("第七面的文本\n第二行"));
    expectDefault({1, 2, 3, 4, 5, 6, 8, 9, 10});

    // The dialog as the command shows it.
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest& shown = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, platform::FileDialogKind::Open);
    EXPECT_EQ(shown.title, u("打开"));
    EXPECT_EQ(shown.filter, kTextFileFilter);
    // The filter must encode to 37 GBK bytes and end in "*.* " with its trailing space, which pins
    // its exact text.
    EXPECT_EQ(formats::gbk::encode(shown.filter).size(), 37);
    EXPECT_TRUE(shown.filter.endsWith(u("*.* ")));
    // Nothing of the main window's document, settings or history is touched.
    EXPECT_EQ(fake.files.writes, writesBefore);
    EXPECT_TRUE(editor()->document()->isEmpty());
    EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
}

TEST_F(ReaderTest, SecondFileReplacesThePaneWholly) {
    ASSERT_TRUE(open());
    fake.files.contents.insert(u("/a.txt"), g("一个很长的文件\r\n有三行\r\n第三行"));
    fake.files.contents.insert(u("/b.txt"), QByteArray("b"));
    openInto(2, u("/a.txt"));
    openInto(3, u("/a.txt"));
    // Opening a one-byte file over the three-line one leaves a single block, so nothing of the
    // earlier text remains.
    openInto(3, u("/b.txt"));
    EXPECT_EQ(paneBytes(3), QByteArray("b"));
    EXPECT_EQ(reader->pane(3)->blockCount(), 1);
    EXPECT_EQ(paneBytes(2), g("一个很长的文件\r\n有三行\r\n第三行"));
    // A file of any name and an empty file.
    fake.files.contents.insert(u("/x.dat"), QByteArray());
    // An empty file with a .dat name still opens and empties pane 2, which held text before.
    openInto(2, u("/x.dat"));
    EXPECT_TRUE(reader->pane(2)->document()->isEmpty());
}

TEST_F(ReaderTest, TextIsTheLosslessDecodingWithItsLineEnds) {
    ASSERT_TRUE(open());
    // UTF-8 bytes, invalid GBK (80, FF, a lone lead byte at the end), NUL, and CR LF,
    // LF and bare CR line ends.
    const QByteArray bytes = g("甲乙\r\n") + hex("E4B8AD") +
                             QByteArray("\nA\x80\xFF\rB\0C\r\n\r", 11) + hex("C4E3BAC3FE51C4");
    fake.files.contents.insert(u("/mixed.txt"), bytes);
    openInto(5, u("/mixed.txt"));
    // The pane's bytes are the file's bytes exactly, invalid sequences and the NUL included.
    EXPECT_EQ(paneBytes(5), bytes);
    // Displayed text is the GBK decoding with each CR LF and each lone CR turned into one newline.
    EXPECT_EQ(
        app::document::text(reader->pane(5)),
        QString(formats::gbk::decode(bytes)).replace(u("\r\n"), u("\n")).replace(u'\r', u'\n'));
    // Five line ends (CR LF, LF, CR, CR LF, CR) split the text into six blocks, the last holding
    // the trailing bytes.
    EXPECT_EQ(reader->pane(5)->blockCount(), 6);
    // The UTF-8 bytes are decoded as GBK, not as UTF-8, which the expected character after the
    // first newline pins.
    EXPECT_TRUE(reader->pane(5)->toPlainText().startsWith(u("甲乙\n涓")));
}

TEST_F(ReaderTest, SameFileInTwoPanesWithTheirOwnFonts) {
    ASSERT_TRUE(open());
    fake.files.contents.insert(u("/same.txt"), g("同一个文件"));
    openInto(1, u("/same.txt"));
    openInto(2, u("/same.txt"));
    // The two queued answers serve the two font commands in order; the first is bold, the second
    // italic, because fontChoice sets italic to the opposite of bold.
    fake.dialogs.fontDialogAnswers << fontChoice("黑体", 14, true, qRgb(200, 0, 0))
                                   << fontChoice("宋体", 30, false, qRgb(0, 0, 200));
    choose("更改第一面");
    choose("更改第二面");
    EXPECT_EQ(paneBytes(1), paneBytes(2));
    EXPECT_EQ(reader->pane(1)->font().family(), u("黑体"));
    EXPECT_EQ(reader->pane(1)->font().pointSize(), 14);
    EXPECT_TRUE(reader->pane(1)->font().bold());
    EXPECT_EQ(reader->pane(2)->font().family(), u("宋体"));
    EXPECT_EQ(reader->pane(2)->font().pointSize(), 30);
    EXPECT_TRUE(reader->pane(2)->font().italic());
    EXPECT_EQ(textColour(1), QColor(200, 0, 0));
    EXPECT_EQ(textColour(2), QColor(0, 0, 200));
    // Backgrounds stay; the other panes keep the definition's font and colours.
    EXPECT_EQ(background(1), QColor(Qt::white));
    EXPECT_EQ(background(2), QColor(Qt::white));
    expectDefault({3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(reader->tabContainer->currentIndex(), 0);
    // The one font dialog starts from its last choice.
    ASSERT_EQ(fake.dialogs.fontDialogs.size(), 2);
    // The second dialog opens with the face chosen in the first, although it serves another pane,
    // so the last choice is shared across panes.
    EXPECT_EQ(fake.dialogs.fontDialogs[1].font.face, u("黑体"));
}

TEST_F(ReaderTest, CancelledDialogsChangeNothing) {
    ASSERT_TRUE(open());
    fake.files.contents.insert(u("/first.txt"), g("第一次"));
    openInto(4, u("/first.txt"));
    fake.dialogs.fontDialogAnswers << fontChoice("黑体", 14, true, qRgb(200, 0, 0));
    choose("更改第四面");
    const QFont font = reader->pane(4)->font();

    // The file named in the earlier use changed since; a cancel must not load it,
    // nor empty the pane; a cancelled font dialog keeps font and colour.
    fake.files.contents.insert(u("/first.txt"), g("改过了"));
    // A nullopt answer makes the fake file dialog report a cancel.
    fake.dialogs.fileDialogAnswers << std::nullopt;
    choose("打开第四面");
    fake.dialogs.fontDialogAnswers << std::nullopt;
    choose("更改第四面");
    // Two file and two font dialogs were shown in all, so the cancelled commands did reach their
    // dialogs.
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 2);
    EXPECT_EQ(fake.dialogs.fontDialogs.size(), 2);
    EXPECT_EQ(paneBytes(4), g("第一次"));
    EXPECT_EQ(reader->pane(4)->font(), font);
    EXPECT_EQ(textColour(4), QColor(200, 0, 0));

    // Cancels on untouched panes leave them as defined.
    fake.dialogs.fileDialogAnswers << std::nullopt;
    choose("打开第六面");
    choose("更改第六面");
    expectDefault({6});
}

TEST_F(ReaderTest, UnreadableFileLeavesThePaneAndSaysSo) {
    ASSERT_TRUE(open());
    fake.files.contents.insert(u("/ok.txt"), g("原来的"));
    openInto(8, u("/ok.txt"));
    fake.files.unreadable << u("/locked.txt");
    // A file marked unreadable and one with no contents fail the same way: pane 8 keeps its text
    // and one error box names the path.
    for (const char* path : {"/locked.txt", "/missing.txt"}) {
        SCOPED_TRACE(path);
        fake.dialogs.messageBoxes.clear();
        openInto(8, u(path));
        EXPECT_EQ(paneBytes(8), g("原来的"));
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(fake.dialogs.messageBoxes[0].text, u("无法读取文件：%1").arg(u(path)));
        EXPECT_EQ(fake.dialogs.messageBoxes[0].style, platform::mb::kIconError);
    }
    expectDefault({1, 2, 3, 4, 5, 6, 7, 9, 10});
}

TEST_F(ReaderTest, ShortcutsOpenTheirPanes) {
    ASSERT_TRUE(open());
    // The reader is made the active window so that its window-wide Ctrl+digit shortcuts can fire.
    reader->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reader));
    fake.files.contents.insert(u("/s.txt"), QByteArray("s"));
    for (int n : {7, 10, 1}) {
        SCOPED_TRACE(n);
        fake.dialogs.fileDialogAnswers << u("/s.txt");
        // The key always goes to pane 1, so the shortcut, not focus, picks the pane; Ctrl+0 stands
        // for pane 10.
        QTest::keyClick(reader->pane(1), Qt::Key(Qt::Key_0 + n % 10), Qt::ControlModifier);
        // The shortcut path bypasses openInto, so this waits for the fill itself.
        app::document::waitForFill(reader->pane(n));
        EXPECT_EQ(paneBytes(n), QByteArray("s"));
    }
    expectDefault({2, 3, 4, 5, 6, 8, 9});
    EXPECT_EQ(reader->tabContainer->currentIndex(), 0);
}

TEST_F(ReaderTest, ForumItemOpensTheForumPage) {
    ASSERT_TRUE(open());
    choose("Pellora技術社區");
    // Exactly one address is handed to the shell, the forum's.
    EXPECT_EQ(fake.shell.opened, QStringList{forumAddress});
}

TEST_F(ReaderTest, ReopeningGivesTenEmptyDefaultPanes) {
    ASSERT_TRUE(open());
    const QStringList writesBefore = fake.files.writes;
    fake.files.contents.insert(u("/r.txt"), g("内容"));
    for (int n = 1; n <= 10; ++n) openInto(n, u("/r.txt"));
    fake.dialogs.fontDialogAnswers << fontChoice("黑体", 14, true, qRgb(200, 0, 0));
    choose("更改第三面");
    reader->tabContainer->setCurrentIndex(5);

    // Choosing the item again brings the open reader up as it is.
    MultiReaderWindow* first = reader;
    reader->showMinimized();
    // Triggering the menu item again returns the same window object and restores it from minimised
    // with its pane contents; no second reader is created.
    EXPECT_EQ(open(), first);
    EXPECT_FALSE(reader->isMinimized());
    EXPECT_EQ(paneBytes(3), g("内容"));
    EXPECT_EQ(window->findChildren<MultiReaderWindow*>().size(), 1);

    reader->close();
    // Posted deferred deletions are flushed so the closed reader is destroyed before findOpen is
    // asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widgets::findOpen<MultiReaderWindow>(), nullptr);
    ASSERT_TRUE(open());
    // A new reader starts on the first tab with ten default panes: nothing of the first one's
    // files, font or tab carries over.
    EXPECT_EQ(reader->tabContainer->currentIndex(), 0);
    expectDefault({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Nothing was written anywhere, the settings included.
    EXPECT_EQ(fake.files.writes, writesBefore);
}

}  // namespace

TEST_F(ReaderTest, LongFileFillsThePaneInSlicesAndHoldsOffAnotherOpen) {
    ASSERT_TRUE(open());
    const app::document::LoadSettings saved = app::document::loadSettings();
    // A slice size of 32 bytes makes the long document take many slices, so the pane is still
    // filling when openInto returns after its first lines.
    app::document::loadSettings().sliceBytes = 32;
    const QByteArray bytes = testing_support::mixedDocumentBytes(1500, 4);
    fake.files.contents.insert(u("/long.txt"), bytes);
    fake.files.contents.insert(u("/b.txt"), QByteArray("b"));
    openInto(4, u("/long.txt"));
    EXPECT_TRUE(app::document::isFilling(reader->pane(4)));
    const qsizetype dialogs = fake.dialogs.fileDialogs.size();
    openInto(4, u("/b.txt"));  // held off: no dialog
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), dialogs);
    // The unused queued answer is dropped so it cannot serve a later dialog.
    fake.dialogs.fileDialogAnswers.clear();
    app::document::waitForFill(reader->pane(4));
    EXPECT_EQ(paneBytes(4), bytes);
    // A slice fill leaves no undo history in the pane.
    EXPECT_FALSE(reader->pane(4)->document()->isUndoAvailable());
    // Load settings are global, so they are restored for the tests that follow.
    app::document::loadSettings() = saved;
}

TEST_F(ReaderTest, FontOfAFillingPaneIsHeldOffSoACancelKeepsWhatShows) {
    ASSERT_TRUE(open());
    const app::document::LoadSettings saved = app::document::loadSettings();
    app::document::loadSettings().sliceBytes = 32;
    fake.files.contents.insert(u("/long.txt"), testing_support::mixedDocumentBytes(1500, 4));
    openInto(4, u("/long.txt"));
    ASSERT_TRUE(app::document::isFilling(reader->pane(4)));
    fake.dialogs.fontDialogAnswers << fontChoice("黑体", 14, true, qRgb(200, 0, 0));
    // The font command is chosen while pane 4 fills; Escape in the pane then ends the fill.
    choose("更改第四面");
    QTest::keyClick(reader->pane(4), Qt::Key_Escape);

    EXPECT_FALSE(app::document::isFilling(reader->pane(4)));
    // After the fill ends, the document's default font matches the pane's font, so the text shown
    // and the widget agree.
    EXPECT_EQ(reader->pane(4)->document()->defaultFont(), reader->pane(4)->font());
    // Any font answer still queued is cleared so it cannot serve a later test.
    fake.dialogs.fontDialogAnswers.clear();
    app::document::loadSettings() = saved;
}
