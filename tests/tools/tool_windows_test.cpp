// The navigation and search windows as their definitions give them, and what
// their units do.
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "app/program_info.h"
#include "support/app_fixture.h"
#include "support/qstring_printer.h"
#include "tools/navigator_window.h"
#include "tools/web_addresses.h"
#include "tools/web_search_window.h"
#include "widgets/hyperlink_label.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;

namespace {

// The caption's text fits its unit.
void expectCaptionFits(const QLabel* label) {
    // Measures the whole text on one line against the widget's width, and the font's line height
    // against its height. A caption that only fits by wrapping or eliding fails.
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(width, label->width()) << label->objectName().toStdString();
    EXPECT_LE(label->fontMetrics().height(), label->height()) << label->objectName().toStdString();
}

// AppTest starts the whole application in SetUp, so every test here works on a running main window
// and its fakes.
class ToolWindowsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }

    // Triggers the named menu item and looks up the open tool window of type W. When one is found,
    // it also checks that the window is exposed, parented by the main window and modeless. A null
    // result is returned as is, so the caller's ASSERT fails the test.
    template <class W>
    W* open(const char* item) {
        window->menuItem(QString::fromUtf8(item))->trigger();
        W* opened = widgets::findOpen<W>();
        if (opened) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(opened));
            EXPECT_EQ(opened->parentWidget(), window);
            EXPECT_FALSE(opened->isModal());
        }
        return opened;
    }
};

TEST_F(ToolWindowsTest, NavigatorHoldsTwentyLinksAsDefined) {
    const struct {
        const char* caption;
        QRect place;
    } links[] = {
        {"百度搜索", {8, 16, 88, 24}},        {"腾讯QQ", {88, 8, 80, 40}},
        {"天涯虚拟社区", {184, 16, 72, 24}},  {"360安全中心", {264, 16, 80, 24}},
        {"51博客", {24, 56, 48, 16}},         {"QQ空间", {96, 56, 56, 16}},
        {"hao123导航", {176, 56, 88, 16}},    {"奇虎网", {272, 56, 72, 16}},
        {"开心网", {24, 96, 48, 16}},         {"百度贴吧", {96, 96, 56, 16}},
        {"QQ软件中心", {192, 96, 64, 16}},    {"和讯网", {280, 96, 56, 16}},
        {"网易网", {24, 128, 48, 32}},        {"搜狗搜索", {96, 136, 56, 16}},
        {"优酷视频中心", {184, 136, 72, 16}}, {"搜狐网", {280, 136, 56, 16}},
        {"新浪网", {24, 168, 48, 24}},        {"126免费邮箱", {88, 168, 72, 24}},
        {"土豆网", {184, 168, 72, 24}},       {"百度空间", {280, 168, 64, 24}},
    };
    auto* navigator = open<NavigatorWindow>("在线导航");
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("在线导航"));
    EXPECT_EQ(navigator->size(), QSize(371 - 8, 235 - 29));
    EXPECT_FALSE(navigator->windowIcon().isNull());
    auto* group = navigator->findChild<QGroupBox*>(QStringLiteral("分组框1"));
    ASSERT_EQ(group, navigator->group);
    EXPECT_EQ(group->geometry(), QRect(1, 0, 360, 200));
    EXPECT_EQ(group->title(), QStringLiteral("在线导航"));
    // Exactly 20 hyperlink children, so the loop over numbers 1 to 20 reaches every one and there
    // are no extras.
    ASSERT_EQ(group->findChildren<widgets::HyperlinkLabel*>().size(), 20);

    QStringList hosts;
    // Links are looked up by numbered object name, so links[n - 1] is the expected row for link n.
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        auto* link =
            group->findChild<widgets::HyperlinkLabel*>(QStringLiteral("超级链接框%1").arg(n));
        ASSERT_TRUE(link);
        EXPECT_EQ(link->caption(), QString::fromUtf8(links[n - 1].caption));
        EXPECT_EQ(link->geometry(), links[n - 1].place);
        // The first four links, the top row at y 8 to 16, use a different colour from the other
        // sixteen.
        EXPECT_EQ(link->textColour(), n <= 4 ? QColor(0xFF, 0x50, 0x80) : QColor(0, 0, 0xFF));
        expectCaptionFits(link);
        // A home page: a web address with a host and nothing after it.
        const QUrl url(link->address());
        EXPECT_TRUE(url.scheme() == QLatin1String("https") ||
                    url.scheme() == QLatin1String("http"));
        EXPECT_FALSE(url.host().isEmpty());
        EXPECT_TRUE(url.path().isEmpty() || url.path() == QLatin1String("/"));
        EXPECT_FALSE(url.hasQuery());
        // Hosts are collected so that, after duplicates are removed, a count of 20 proves no two
        // links share a host.
        hosts << url.host();

        // A click opens it; a press alone, or a release off the link, opens nothing.
        fake.shell.opened.clear();
        // Opening happens on release inside the link. A press alone opens nothing, and a release
        // at the centre opens once. A release 5 pixels past the right edge leaves the count at 1.
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        EXPECT_TRUE(fake.shell.opened.isEmpty());
        QTest::mouseRelease(link, Qt::LeftButton, {}, link->rect().center());
        EXPECT_EQ(fake.shell.opened, QStringList{link->address()});
        QTest::mousePress(link, Qt::LeftButton, {}, link->rect().center());
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 1));
        EXPECT_EQ(fake.shell.opened.size(), 1);
    }
    hosts.removeDuplicates();
    EXPECT_EQ(hosts.size(), 20);
}

TEST_F(ToolWindowsTest, SearchWindowUnitsAsDefined) {
    auto* search = open<WebSearchWindow>("在线搜索");
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(search->size(), QSize(328, 166));

    auto* close = search->findChild<widgets::PictureButton*>(QStringLiteral("关闭"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->geometry(), QRect(296, 0, 18, 15));
    // Qt sets WA_SetCursor only when the widget has a cursor of its own, so the close button shows
    // its own cursor.
    EXPECT_TRUE(close->testAttribute(Qt::WA_SetCursor));

    auto* prompt = search->findChild<widgets::TransparentLabel*>(QStringLiteral("透明标签1"));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->geometry(), QRect(8, 8, 296, 40));
    EXPECT_EQ(prompt->caption(), QStringLiteral("请在此输入你想要搜索的内容 ："));
    EXPECT_EQ(prompt->font().family(), QStringLiteral("华文行楷"));
    EXPECT_EQ(prompt->font().pixelSize(), 19);
    EXPECT_EQ(prompt->font().weight(), QFont::Normal);
    EXPECT_EQ(prompt->textColour(), QColor(Qt::black));
    expectCaptionFits(prompt);

    auto* box = search->findChild<QLineEdit*>(QStringLiteral("编辑框1"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->geometry(), QRect(8, 48, 256, 24));
    EXPECT_EQ(box->text(), QStringLiteral("Pellora"));
    EXPECT_TRUE(box->hasFrame());
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));

    auto* group = search->findChild<QGroupBox*>(QStringLiteral("分组框1"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->geometry(), QRect(8, 72, 312, 80));
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_EQ(group->palette().color(QPalette::Window), QColor(0xE6, 0xCC, 0x80));

    const struct {
        int number;
        const char* caption;
        QRect place;
        bool inGroup;
    } labels[] = {
        {2, "搜索网页", {24, 88, 56, 24}, false}, {3, "图片搜索", {88, 16, 48, 24}, true},
        {4, "歌词搜索", {160, 16, 48, 24}, true}, {5, "软件搜索", {232, 16, 64, 24}, true},
        {6, "MP3 搜索", {16, 48, 56, 24}, true},  {7, "词典搜索", {88, 48, 48, 24}, true},
        {8, "知识搜索", {160, 48, 56, 24}, true}, {9, "新闻搜索", {232, 48, 56, 24}, true},
    };
    // Labels 3 to 9 are children of the group and their places are relative to it; label 2 sits on
    // the window itself.
    for (const auto& l : labels) {
        SCOPED_TRACE(l.number);
        auto* label = search->findChild<widgets::TransparentLabel*>(
            QStringLiteral("透明标签%1").arg(l.number));
        ASSERT_TRUE(label);
        // The cast gives both branches of the conditional one pointer type, so it can be compared
        // with parentWidget().
        EXPECT_EQ(label->parentWidget(), l.inGroup ? static_cast<QWidget*>(group) : search);
        EXPECT_EQ(label->caption(), QString::fromUtf8(l.caption));
        EXPECT_EQ(label->geometry(), l.place);
        EXPECT_EQ(label->textColour(), QColor(Qt::black));
        expectCaptionFits(label);
    }
    // The one on the window lies in the group box's first cell and is not hidden by it.
    auto* web = search->label(2);
    // Label 2 at (24, 88) is the group's origin (8, 72) plus (16, 16), inside the group's area.
    // childAt at its centre must return the label, so it is stacked above the group.
    EXPECT_EQ(web->geometry().topLeft(), group->geometry().topLeft() + QPoint(16, 16));
    EXPECT_EQ(search->childAt(web->geometry().center()), web);

    auto* forum = search->findChild<widgets::TransparentLabel*>(QStringLiteral("透明标签10"));
    ASSERT_TRUE(forum);
    EXPECT_EQ(forum->geometry(), QRect(192, 150, 128, 16));
    // The forum label's caption is the address itself, the same value its press opens below.
    EXPECT_EQ(forum->caption(), forumAddress);
    EXPECT_EQ(forum->textColour(), QColor(0x80, 0x80, 0x80));
}

TEST_F(ToolWindowsTest, SearchLabelsSearchTheBoxOnTheButtonGoingDown) {
    const struct {
        int label;
        tools::Search row;
    } rows[] = {
        {2, tools::Search::Web},       {3, tools::Search::Image}, {4, tools::Search::Lyrics},
        {5, tools::Search::Software},  {6, tools::Search::Mp3},   {7, tools::Search::Dictionary},
        {8, tools::Search::Knowledge}, {9, tools::Search::News},
    };
    auto* search = open<WebSearchWindow>("在线搜索");
    ASSERT_TRUE(search);
    // Right after opening: the initial text.
    widgets::TransparentLabel* web = search->label(2);
    // The search fires on the press, using the initial text right after opening. The following
    // release and right click add nothing, so the list stays at one entry.
    QTest::mousePress(web, Qt::LeftButton, {}, web->rect().center());
    EXPECT_EQ(fake.shell.opened,
              QStringList{tools::searchAddress(tools::Search::Web, QStringLiteral("Pellora"))});
    QTest::mouseRelease(web, Qt::LeftButton, {}, web->rect().center());
    QTest::mouseClick(web, Qt::RightButton, {}, web->rect().center());
    EXPECT_EQ(fake.shell.opened.size(), 1);

    // Every label is tried with an empty box and with text holding a space, a non-ASCII character
    // and an ampersand. The expected address comes from searchAddress for the same kind and text,
    // so the label must pass the box text on unchanged.
    for (const QString& text : {QString(), QString::fromUtf8("中 &x")}) {
        search->searchBox->setText(text);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.label);
            fake.shell.opened.clear();
            widgets::TransparentLabel* label = search->label(row.label);
            QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
            EXPECT_EQ(fake.shell.opened, QStringList{tools::searchAddress(row.row, text)});
            QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
        }
    }
    // The window stays open and the box keeps its text.
    EXPECT_EQ(widgets::findOpen<WebSearchWindow>(), search);
    // Searching neither clears nor edits the box.
    EXPECT_EQ(search->searchBox->text(), QString::fromUtf8("中 &x"));

    fake.shell.opened.clear();
    // The forum label also acts on press and opens forumAddress, not a search.
    QTest::mousePress(search->forumLabel, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(fake.shell.opened, QStringList{forumAddress});
}

TEST_F(ToolWindowsTest, SearchWindowClosesByItsButtonAndStartsAfresh) {
    auto* search = open<WebSearchWindow>("在线搜索");
    ASSERT_TRUE(search);
    search->searchBox->setText(QStringLiteral("kept?"));
    QTest::mouseClick(search->closeButton, Qt::LeftButton);
    // Flushing deferred deletes makes sure findOpen cannot still see the closed window, and
    // clicking close must open nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(widgets::findOpen<WebSearchWindow>(), nullptr);
    EXPECT_TRUE(fake.shell.opened.isEmpty());
    search = open<WebSearchWindow>("在线搜索");
    ASSERT_TRUE(search);
    // A reopened window shows the initial text again, not the text typed before closing.
    EXPECT_EQ(search->searchBox->text(), QStringLiteral("Pellora"));
}

TEST_F(ToolWindowsTest, SearchWindowMovesWhenDragged) {
    auto* search = open<WebSearchWindow>("在线搜索");
    ASSERT_TRUE(search);
    search->move(100, 100);
    const QPoint start = search->pos();
    // On the background, away from every unit.
    const QPoint grip(310, 40);
    // The point hits no child, so the press goes to the window's own handler rather than to a
    // unit.
    ASSERT_EQ(search->childAt(grip), nullptr);
    QTest::mousePress(search, Qt::LeftButton, {}, grip);
    // The move is sent directly, with the left button held and both local and global positions
    // given. A drag of (30, 20) must move the window by exactly (30, 20).
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                     QPointF(search->mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(search, &move);
    QTest::mouseRelease(search, Qt::LeftButton, {}, grip + QPoint(30, 20));
    EXPECT_EQ(search->pos(), start + QPoint(30, 20));
    // Dragging the background opens nothing.
    EXPECT_TRUE(fake.shell.opened.isEmpty());
}

}  // namespace
