// Help, change log, update notice and the about window.
#include "app/program_info.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/floating_window.h"
#include "app/settings_store.h"
#include "formats/gbk.h"
#include "options/about_window.h"
#include "options/info_texts.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/qstring_printer.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;
namespace ts = testing_support;

namespace {

class ProgramInfoTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    void choose(const char* caption) { window->menuItem(QString::fromUtf8(caption))->trigger(); }
    bool itemVisible(const char* caption) const {
        return window->menuItem(QString::fromUtf8(caption))->isVisible();
    }
};

// Choosing the help item shows exactly one message box whose title is the item's caption and whose
// text is helpText(). The rest of the test pins the question and answer layout of that text, line
// by line.
TEST_F(ProgramInfoTest, HelpInAnInformationBox) {
    choose("软件帮助");
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 1);
    const auto& box = fake.dialogs.messageBoxes[0];
    EXPECT_EQ(box.style, 64);
    EXPECT_EQ(box.title, QStringLiteral("软件帮助"));
    EXPECT_EQ(box.text, options::helpText());
    const QStringList lines = box.text.split(u'\n');
    // Thirteen lines are the least that works: the checks below reach index 11 through mid(9, 3),
    // and the last line must be a separate line after those.
    ASSERT_GE(lines.size(), 13);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("问：")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("答：")));
    const QStringList fixed = {
        QStringLiteral("问：为什么程序的更新，而文件的大小有增无减？"),
        QString(),
        QStringLiteral("问：有时候我打开一个文档时，为什么会很久才能打开？"),
        QStringLiteral("答：一般情况，该程序打开文档或文字文件都不会出现缓慢的情况，只有两种可能 "
                       "一：您的电脑开启很多软件，造成软件运行缓慢，从而造成打开的速度慢。二：您"
                       "打开的文件比较大，一般打开4MB的文档就会比较慢，但不会对您的使用造成影响。"),
        QString(),
        QStringLiteral("问：该程序可以多开吗？")};
    EXPECT_EQ(lines.mid(2, fixed.size()), fixed);
    // Only the opening of this answer is fixed, so the rest of its wording can change without
    // breaking the test.
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("答：可以")));
    EXPECT_EQ(lines.mid(9, 3),
              (QStringList{QString(), QStringLiteral("问：该程序会不会占用CPU？"),
                           QStringLiteral("答：一般情况是不会占用CPU的，如果文件比较大的话，可能"
                                          "会占用，但这也只是几秒钟的时间。")}));
    // The closing line has to end with the feedback mail constant. This keeps the help text and
    // the change log on the same address.
    EXPECT_EQ(lines.last(),
              QStringLiteral("如发现BUG欢迎你的提出，反馈（建议）邮箱：") + kFeedbackMailAddress);
}

// The change log must start with the introduction, contain the forum and mail addresses, and list
// every version entry after a heading that is underlined by a rule.
TEST_F(ProgramInfoTest, ChangeLogHoldsEveryVersion) {
    const QString log = options::changeLog();
    EXPECT_TRUE(log.startsWith(QStringLiteral("Tavelun软件介绍：")));
    EXPECT_TRUE(log.contains(forumAddress));
    EXPECT_TRUE(log.contains(kFeedbackMailAddress));
    // The rule is eighteen U+FF1D characters. The same string also splits the log into version
    // entries below.
    const QString rule = QString(18, QChar(0xFF1D));
    EXPECT_TRUE(log.contains(QStringLiteral("Tavelun软件更新信息\n") + rule + u'\n'));
    // The size is counted in GBK bytes after each LF becomes CR LF, so every line break counts two
    // bytes. The result must lie strictly between 3500 and 6000.
    const int bytes =
        int(formats::gbk::encode(QString(log).replace(u'\n', QLatin1String("\r\n"))).size());
    EXPECT_GT(bytes, 3500);
    EXPECT_LT(bytes, 6000);

    // The entries are listed newest first, in the same order as the log. Each items value is the
    // number of numbered lines under that entry's two header lines.
    const struct {
        const char* version;
        const char* date;
        int items;
    } versions[] = {
        {"V2.4beta2", "2009-09-13", 9}, {"V2.4beta1", "2009-08-30", 5}, {"V2.3", "2009-08-16", 15},
        {"V2.1", "2009-08-01", 6},      {"V2.0", "2009-07-16", 7},      {"V1.6", "2009-07-10", 4},
        {"V1.5", "2009-07-03", 4},      {"V1.4", "2009-07-02", 9},      {"V1.3", "2009-07-01", 3},
        {"V1.2Beta2", "2009-06-28", 3}, {"V1.2Beta1", "2009-06-27", 4}, {"V1.2", "2009-06-26", 2},
        {"V1.1", "2009-06-21", 3},      {"V1.0", "2009-06-20", 2},
    };
    // section(rule, 1) drops everything before the first rule, which is the introduction and the
    // heading. Splitting on the rule then gives one piece per version, and SkipEmptyParts removes
    // empty pieces.
    const QStringList entries = log.section(rule, 1).split(rule, Qt::SkipEmptyParts);
    QStringList versionEntries;
    // Pieces that hold only whitespace, such as a lone line break between two rules, are dropped
    // as well, and the rest are trimmed so each starts at its version line.
    for (const QString& e : entries)
        if (!e.trimmed().isEmpty()) versionEntries << e.trimmed();
    ASSERT_EQ(versionEntries.size(), int(std::size(versions)));
    for (int i = 0; i < versionEntries.size(); ++i) {
        SCOPED_TRACE(versions[i].version);
        const QStringList lines = versionEntries[i].split(u'\n');
        // Each entry is two header lines plus its items. The first row, for example, must split
        // into 2 + 9 = 11 lines.
        ASSERT_EQ(lines.size(), 2 + versions[i].items);
        EXPECT_EQ(lines[0], QStringLiteral("软件版本：") + QString::fromUtf8(versions[i].version));
        EXPECT_EQ(lines[1], QStringLiteral("更新日期：") + QString::fromUtf8(versions[i].date));
        for (int n = 1; n <= versions[i].items; ++n) {
            // Item n must begin with its own number and a full stop, so the tenth item starts with
            // "10.". Numbers cannot be skipped or repeated.
            EXPECT_TRUE(lines[1 + n].startsWith(QString::number(n) + u'.'))
                << lines[1 + n].toStdString();
            // Each item must be longer than its number plus four characters. For n = 12 that means
            // more than 6 characters, so a bare "12." fails.
            EXPECT_GT(lines[1 + n].size(), QString::number(n).size() + 4);
        }
    }
}

// The update notice must be exactly five lines: three fixed lines, an empty fourth line, and a
// last line that is checked only by its pattern.
TEST_F(ProgramInfoTest, UpdateNoticeAsGiven) {
    const QString notice = options::updateNotice();
    const QStringList lines = notice.split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("尊敬的用户，很感谢您使用Tavelun。"));
    EXPECT_EQ(
        lines[1],
        QStringLiteral("   如您需要更新请按下面的步骤进行更新，Brackwell是不会强制用户更新的。"));
    EXPECT_EQ(lines[2],
              QStringLiteral("注意：更新请到有保障的下载网站更新或Brackwell推荐的网站进行更新！"));
    EXPECT_TRUE(lines[3].isEmpty());
    // The last line must have some text before the colon and then end in an http address with no
    // whitespace inside it or after it.
    const QRegularExpression last(QStringLiteral("^Brackwell推荐您到.+进行更新：http://\\S+$"));
    EXPECT_TRUE(last.match(lines[4]).hasMatch()) << lines[4].toStdString();
}

// The open and close menu items for the change log and the update notice share one viewer. The
// viewer takes the editor's place, and the document underneath must come through every step
// untouched.
TEST_F(ProgramInfoTest, ViewerPairsTakeTheEditorsPlaceAndLeaveTheDocument) {
    editor()->setPlainText(QStringLiteral("我的文档"));
    editor()->document()->setModified(true);
    window->setCurrentDocumentPath(QStringLiteral("/tmp/笔记.txt"));

    const QString log = options::changeLog();
    const QString notice = options::updateNotice();
    const struct {
        const char* item;
        bool viewerShown;
        const QString* viewerText;  // null: not checked
        // 更新记录, 关闭记录, 软件更新, 退出更新
        bool items[4];
    } steps[] = {
        {"更新记录", true, &log, {false, true, true, false}},
        {"关闭记录", false, nullptr, {true, false, true, false}},
        {"软件更新", true, &notice, {true, false, false, true}},
        {"退出更新", false, nullptr, {true, false, true, false}},
        // Both shown: the text last put in is the one seen; each close item swaps
        // only its own pair.
        {"更新记录", true, &log, {false, true, true, false}},
        {"软件更新", true, &notice, {false, true, false, true}},
        {"关闭记录", false, &notice, {true, false, false, true}},
        {"退出更新", false, nullptr, {true, false, true, false}},
        {"软件更新", true, &notice, {true, false, false, true}},
        {"更新记录", true, &log, {false, true, false, true}},
        {"退出更新", false, &log, {false, true, true, false}},
        {"关闭记录", false, nullptr, {true, false, true, false}},
    };
    // A worked example from the table: after the log and then the notice are opened, the viewer
    // holds the notice and both close items show. Closing the log then hides the viewer, which
    // still holds the notice, and the update pair keeps its close item.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.item);
        choose(s.item);
        // The viewer and the editor are always checked as opposites, so exactly one of them shows
        // after each step.
        EXPECT_EQ(window->infoViewer->isHidden(), !s.viewerShown);
        EXPECT_EQ(editor()->isHidden(), s.viewerShown);
        // A null pointer skips the text check, for steps where the viewer's leftover text does not
        // matter.
        if (s.viewerText) {
            EXPECT_EQ(window->infoViewer->toPlainText(), *s.viewerText);
        }
        const QList<bool> items{itemVisible("更新记录"), itemVisible("关闭记录"),
                                itemVisible("软件更新"), itemVisible("退出更新")};
        EXPECT_EQ(items, QList<bool>(std::begin(s.items), std::end(s.items)));
        // The editor's text, its modified flag and the document path are checked after every step.
        // Showing or closing the viewer must not save, reload or reset the document.
        EXPECT_EQ(editor()->toPlainText(), QStringLiteral("我的文档"));
        EXPECT_TRUE(editor()->document()->isModified());
        EXPECT_EQ(window->currentDocumentPath(), QStringLiteral("/tmp/笔记.txt"));
    }
    // The viewer is the editor's size and place, with a vertical scroll bar.
    EXPECT_EQ(window->infoViewer->geometry(), editor()->geometry());
    EXPECT_EQ(window->infoViewer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The menu's about item opens a window that has the main window as its parent and is not modal.
// Its size is 445 by 220, written as 453 - 8 by 249 - 29.
TEST_F(ProgramInfoTest, AboutWindowAsDefined) {
    window->menuItem(QStringLiteral("软件关于"))->trigger();
    auto* about = widgets::findOpen<AboutWindow>();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("关于 Tavelun"));
    EXPECT_EQ(about->size(), QSize(453 - 8, 249 - 29));
    EXPECT_EQ(about->parentWidget(), window);
    EXPECT_FALSE(about->isModal());

    auto* banner = about->findChild<QLabel*>(QStringLiteral("图片框1"));
    ASSERT_TRUE(banner);
    // The banner starts one pixel above the window's top, and its 80-pixel height is smaller than
    // the 82-pixel height of its picture.
    EXPECT_EQ(banner->geometry(), QRect(0, -1, 448, 80));
    EXPECT_EQ(banner->pixmap().size(), QSize(388, 82));

    // Five transparent labels are stacked under the banner, found by their numbered object names.
    // Labels 4 and 5 are blue and the others are black.
    const struct {
        int number;
        QRect place;
        QColor colour;
    } labels[] = {
        {1, {0, 80, 336, 16}, Qt::black},           {2, {0, 96, 152, 24}, Qt::black},
        {3, {0, 120, 368, 16}, Qt::black},          {4, {0, 144, 136, 16}, QColor(0, 0, 0xFF)},
        {5, {0, 168, 200, 16}, QColor(0, 0, 0xFF)},
    };
    for (const auto& l : labels) {
        SCOPED_TRACE(l.number);
        auto* label = about->findChild<widgets::TransparentLabel*>(
            QStringLiteral("透明标签%1").arg(l.number));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->geometry(), l.place);
        EXPECT_EQ(label->textColour(), l.colour);
        EXPECT_FALSE(label->caption().isEmpty());
        // Each caption's width under the label's own font metrics must fit within the label, so no
        // caption is cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->caption()), label->width());
    }
    // The version caption is enclosed by the full-width parentheses in these checks.
    EXPECT_TRUE(about->versionLabel->caption().startsWith(QStringLiteral("TavelunV2.4Beta2（")));
    EXPECT_TRUE(about->versionLabel->caption().endsWith(QStringLiteral("）")));
    // The forum and blog labels may show shortened text, but each caption must be a substring of
    // the full address it stands for.
    EXPECT_TRUE(forumAddress.contains(about->forumLabel->caption()));
    EXPECT_TRUE(options::kBlogAddress.contains(about->blogLabel->caption()));

    auto* ok = about->findChild<QPushButton*>(QStringLiteral("按钮1"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->geometry(), QRect(378, 184, 64, 32));
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
}

// Pressing the left button on a linked label opens its address at once. Releasing the button or
// right-clicking must not open it a second time, and the maker and rights labels open nothing.
TEST_F(ProgramInfoTest, AboutLinksAndClosing) {
    window->menuItem(QStringLiteral("软件关于"))->trigger();
    auto* about = widgets::findOpen<AboutWindow>();
    ASSERT_TRUE(about);
    const struct {
        widgets::TransparentLabel* label;
        QString address;
    } links[] = {{about->versionLabel, options::kBlogAddress},
                 {about->forumLabel, forumAddress},
                 {about->blogLabel, options::kBlogAddress},
                 {about->makerLabel, QString()},
                 {about->rightsLabel, QString()}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.label->objectName().toStdString());
        // The opened list is cleared for each label, so every count below belongs to that label
        // alone.
        fake.shell.opened.clear();
        QTest::mousePress(l.label, Qt::LeftButton, {}, QPoint(2, 2));
        // This is checked right after the press and before the release, which shows the address is
        // opened on the press itself.
        EXPECT_EQ(fake.shell.opened, l.address.isEmpty() ? QStringList{} : QStringList{l.address});
        QTest::mouseRelease(l.label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(l.label, Qt::RightButton, {}, QPoint(2, 2));
        // After a release and a right click, the count is still one for a linked label and zero
        // for the others.
        EXPECT_EQ(fake.shell.opened.size(), l.address.isEmpty() ? 0 : 1);
    }
    QTest::mouseClick(about->okButton, Qt::LeftButton);
    // Pending deferred deletions are run first, so a window removed with deleteLater is gone
    // before findOpen looks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(widgets::findOpen<AboutWindow>());
}

// From the tray menu and the floating window it is modal without owner, and it
// sets the blue style whatever style was chosen, leaving the stored one.
TEST_F(ProgramInfoTest, AboutOpensModalFromTrayAndFloatingWindow) {
    // The stored style is "3", and each opener below must leave it exactly like that.
    app::writeSetting(app::settings::kVisualStyle, QStringLiteral("3"));
    // There are two ways in: the tray menu's about item, and the second action of the floating
    // window's menu.
    const std::function<void()> openers[] = {
        [this] { choose("关于"); },
        [] { widgets::findOpen<FloatingWindow>()->menu->actions().at(1)->trigger(); },
    };
    ASSERT_TRUE(widgets::findOpen<FloatingWindow>());
    // This checks that action index 1 really is the about item, so the second opener cannot
    // trigger a different action by mistake.
    ASSERT_EQ(widgets::findOpen<FloatingWindow>()->menu->actions().at(1)->text(),
              QStringLiteral("关于"));
    for (const auto& open : openers) {
        // The current style is reset to 3 before each opener. This way the switch to style 1 seen
        // inside the window is measured separately for each way in.
        fake.appearance.setVisualStyle(3);
        bool seen = false;
        // The handler is registered before open() and runs while the modal window is up. Calling
        // onOkButtonClicked ends the modal loop, which is what lets open() return.
        ts::whenOpen<AboutWindow>([&](AboutWindow* about) {
            seen = true;
            EXPECT_TRUE(about->isModal());
            EXPECT_EQ(about->parentWidget(), nullptr);
            EXPECT_EQ(fake.appearance.current, 1);
            about->onOkButtonClicked();
        });
        open();  // returns once the window has closed
        EXPECT_TRUE(seen);
        EXPECT_FALSE(widgets::findOpen<AboutWindow>());
        EXPECT_EQ(app::readSetting(app::settings::kVisualStyle), QStringLiteral("3"));
    }
}

}  // namespace
