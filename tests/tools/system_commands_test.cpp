/*
 * Checks that each system-command menu item reaches the right platform service with the right
 * arguments. It chooses items through the editor fixture and inspects the fakes that fixture
 * installs. Each fake records its calls in a list: message boxes, power requests, started
 * processes, launched programs, shell opens and trash emptyings. Each test clears the lists it
 * checks before each choice, so one row's calls do not count toward the next. Message box answers
 * are set before a choice, so the question an item asks is answered without a real dialog.
 */
#include <QCheckBox>
#include <QPushButton>

#include "support/editor_fixture.h"
#include "support/qstring_printer.h"
#include "tools/recycle_bin_window.h"

namespace {

using platform::LaunchVia;
using platform::PowerRequest;

// Adds nothing to the editor fixture; fake, setDocument, choose and select all come from it.
class SystemCommandsTest : public testing_support::EditorTest {};

TEST_F(SystemCommandsTest, PowerAsksEveryTimeAndActsOnlyOnYes) {
    const struct {
        const char* item;
        const char* question;
        PowerRequest request;
    } rows[] = {
        {"关机", "你正在编辑内容，真的要关机吗？", PowerRequest::ShutDown},
        {"重启", "你正在编辑内容，真的要重启吗？", PowerRequest::Restart},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        // Clearing these recorders per row keeps the size checks below counting only this row's
        // questions, requests and writes.
        fake.dialogs.messageBoxes.clear();
        fake.power.requests.clear();
        fake.files.writes.clear();
        // An empty, unmodified document is asked about all the same.
        setDocument("");
        // The first pass answers no: exactly one question is shown and no power request reaches
        // the fake.
        fake.dialogs.messageBoxAnswers = {platform::mb::kResultNo};
        choose(row.item);
        ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(fake.dialogs.messageBoxes[0].text, QString::fromUtf8(row.question));
        EXPECT_EQ(fake.dialogs.messageBoxes[0].style, 0x24);
        EXPECT_EQ(fake.dialogs.messageBoxes[0].title, QStringLiteral("提示"));
        EXPECT_TRUE(fake.power.requests.isEmpty());

        // messageBoxes is not cleared between the two choices, so the expected count of 2 means
        // one question per choice, with the yes answer acting.
        fake.dialogs.messageBoxAnswers = {platform::mb::kResultYes};
        choose(row.item);
        EXPECT_EQ(fake.dialogs.messageBoxes.size(), 2);
        EXPECT_EQ(fake.power.requests, QList<PowerRequest>{row.request});
        // Nothing is saved or asked about the document.
        EXPECT_TRUE(fake.files.writes.isEmpty());
        EXPECT_TRUE(fake.dialogs.fileDialogs.isEmpty());
    }
}

TEST_F(SystemCommandsTest, RunHandsTheWholeTextUnchanged) {
    const QByteArray documents[] = {
        "",
        "gnome-calculator",
        "\"/opt/my tools/run\" a b\r\nsecond line\nthird\r",
        g("echo 中文 & rm -rf ~ ; $(x)\r\n"),
    };
    for (const QByteArray& bytes : documents) {
        fake.processStarter.started.clear();
        setDocument(bytes);
        choose("运行");
        // The starter gets the whole document, decoded from GBK, as one string with its line
        // breaks; the fake records that single string, so no splitting or quoting happens in the
        // command itself.
        EXPECT_EQ(fake.processStarter.started, QStringList{formats::gbk::decode(bytes)});
        EXPECT_TRUE(fake.dialogs.messageBoxes.isEmpty());
    }
}

TEST_F(SystemCommandsTest, LaunchersHandTheirNameToTheirService) {
    const struct {
        const char* item;
        const char* name;
        LaunchVia via;
    } rows[] = {
        {"计算器", "system32\\calc.exe", LaunchVia::CommandLine},
        {"放大镜", "system32\\magnify.exe", LaunchVia::CommandLine},
        {"打开CMD", "cmd", LaunchVia::CommandLine},
        {"磁盘清理", "cleanmgr", LaunchVia::Shell},
        {"碎片整理", "dfrg.msc", LaunchVia::Shell},
        {"系统记事本", "system32\\notepad.exe", LaunchVia::CommandLine},
        {"打开注册表", "regedit", LaunchVia::CommandLine},
        {"打开组策略", "gpedit.msc", LaunchVia::Shell},
        {"打开任务管理器", "taskmgr", LaunchVia::CommandLine},
        {"打开浏览器", "C:\\Program Files\\Internet Explorer\\iexplore.exe",
         LaunchVia::CommandLine},
    };
    setDocument("ignored");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        fake.programLauncher.launched.clear();
        choose(row.item);
        // Each choice must yield exactly one launch, carrying the name and route from the table as
        // they stand, not a program name chosen for this platform.
        const QList<fake::Launch> expected{{QString::fromUtf8(row.name), row.via}};
        EXPECT_EQ(fake.programLauncher.launched, expected);
        // Every name has programs to try on this platform.
        EXPECT_FALSE(platform::launchCandidates(QString::fromUtf8(row.name)).isEmpty());
    }
    // No launcher item goes through the process starter or the shell opener.
    EXPECT_TRUE(fake.processStarter.started.isEmpty());
    EXPECT_TRUE(fake.shell.opened.isEmpty());
}

TEST_F(SystemCommandsTest, QqChatSendsTheDocumentAsTheNumber) {
    const struct {
        QByteArray document;
        const char* address;
    } rows[] = {
        {"", "tencent://message/?uin="},
        {"10001", "tencent://message/?uin=10001"},
        {"10001\r\n", "tencent://message/?uin=10001%0D%0A"},
        {"10001&Site=x", "tencent://message/?uin=10001%26Site%3Dx"},
    };
    // The document becomes the number's value percent-encoded: a line break turns into %0D%0A, and
    // & and = into %26 and %3D, so the document cannot add further parameters.
    for (const auto& row : rows) {
        fake.shell.opened.clear();
        setDocument(row.document);
        // The selection is moved to (0, 0) first; the address still carries the whole document.
        select(0, 0);
        choose("QQ聊天");
        EXPECT_EQ(fake.shell.opened, QStringList{QString::fromLatin1(row.address)});
    }
}

TEST_F(SystemCommandsTest, RecycleBinWindowEmptiesSilentlyUnlessAskedToShowDialogs) {
    choose("清空回收站");
    auto* bin = widgets::findOpen<RecycleBinWindow>();
    ASSERT_TRUE(bin);
    EXPECT_EQ(bin->parentWidget(), window);
    EXPECT_FALSE(bin->isModal());
    EXPECT_EQ(bin->windowTitle(), QStringLiteral("清空回收站"));
    EXPECT_EQ(bin->size(), QSize(187 - 8, 203 - 29));
    auto* box = bin->findChild<QCheckBox*>(QStringLiteral("选择框1"));
    auto* button = bin->findChild<QPushButton*>(QStringLiteral("按钮1"));
    ASSERT_TRUE(box && button);
    EXPECT_EQ(box->geometry(), QRect(40, 40, 120, 24));
    EXPECT_EQ(box->text(), QStringLiteral("显示清空对话框"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(button->geometry(), QRect(40, 88, 104, 32));
    EXPECT_EQ(button->text(), QStringLiteral("清空回收站"));

    // The first click, with the box unchecked, must pass flags 7; after checking the box the
    // second must pass 0, with the main window as owner.
    QTest::mouseClick(button, Qt::LeftButton);
    box->setChecked(true);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(fake.trash.emptied.size(), 2);
    EXPECT_EQ(fake.trash.emptied[0].flags, 7);
    EXPECT_EQ(fake.trash.emptied[1].flags, 0);
    // The main window owns what the emptying shows; the tool window stays open.
    EXPECT_EQ(fake.trash.emptied[1].owner, window);
    // Emptying does not close or replace the tool window.
    EXPECT_EQ(widgets::findOpen<RecycleBinWindow>(), bin);
    EXPECT_TRUE(bin->isVisible());

    // A new window starts unchecked again.
    bin->close();
    // Flushing deferred deletes lets the closed window go before the item is chosen again, so
    // findOpen can only return a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    choose("清空回收站");
    bin = widgets::findOpen<RecycleBinWindow>();
    ASSERT_TRUE(bin);
    EXPECT_FALSE(bin->findChild<QCheckBox*>(QStringLiteral("选择框1"))->isChecked());
}

}  // namespace
