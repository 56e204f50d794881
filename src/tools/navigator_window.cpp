/*
 * Builds the navigation window: a group box holding twenty hyperlink labels made from one table.
 * Each label is named 超级链接框N by its place in the table, which is also how link(N) finds it. The
 * first kHighlighted labels take the highlight colour.
 */
#include "tools/navigator_window.h"

#include <QGroupBox>

#include "tools/tool_pictures.h"
#include "widgets/hyperlink_label.h"
#include "widgets/make_unit.h"

namespace {

// Caption and address are UTF-8 text, converted when the label is made.
struct Link {
    const char* caption;
    const char* address;
    QRect place;  // in the group box
};

// Order matters: moving an entry changes its label's number and its link(N). Moving it across the
// fourth and fifth entries also changes its colour.
const Link kLinks[] = {
    {"百度搜索", "https://www.baidu.com/", {8, 16, 88, 24}},
    {"腾讯QQ", "https://www.qq.com/", {88, 8, 80, 40}},
    {"天涯虚拟社区", "https://www.tianya.cn/", {184, 16, 72, 24}},
    {"360安全中心", "https://www.360.cn/", {264, 16, 80, 24}},
    {"51博客", "https://www.51.com/", {24, 56, 48, 16}},
    {"QQ空间", "https://qzone.qq.com/", {96, 56, 56, 16}},
    {"hao123导航", "https://www.hao123.com/", {176, 56, 88, 16}},
    {"奇虎网", "https://www.qihoo.com/", {272, 56, 72, 16}},
    {"开心网", "https://www.kaixin001.com/", {24, 96, 48, 16}},
    {"百度贴吧", "https://tieba.baidu.com/", {96, 96, 56, 16}},
    {"QQ软件中心", "https://pc.qq.com/", {192, 96, 64, 16}},
    {"和讯网", "https://www.hexun.com/", {280, 96, 56, 16}},
    {"网易网", "https://www.163.com/", {24, 128, 48, 32}},
    {"搜狗搜索", "https://www.sogou.com/", {96, 136, 56, 16}},
    {"优酷视频中心", "https://www.youku.com/", {184, 136, 72, 16}},
    {"搜狐网", "https://www.sohu.com/", {280, 136, 56, 16}},
    {"新浪网", "https://www.sina.com.cn/", {24, 168, 48, 24}},
    {"126免费邮箱", "https://www.126.com/", {88, 168, 72, 24}},
    {"土豆网", "https://www.tudou.com/", {184, 168, 72, 24}},
    {"百度空间", "https://hi.baidu.com/", {280, 168, 64, 24}},
};

// The first four stand out in pinkish red, the others are blue.
constexpr int kHighlighted = 4;
const QColor kHighlightColour(0xFF, 0x50, 0x80);
const QColor kLinkColour(0x00, 0x00, 0xFF);

}  // namespace

NavigatorWindow::NavigatorWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("在线导航"));
    setWindowIcon(tools::navigatorIcon());
    setOuterSize(371, 235);

    group =
        widgets::makeUnit<QGroupBox>(this, "分组框1", {1, 0, 360, 200}, QStringLiteral("在线导航"));

    // One font for every label: 12-pixel and underlined.
    QFont linkFont(QStringLiteral("宋体"));
    linkFont.setPixelSize(12);
    linkFont.setUnderline(true);
    // Pre-increment makes the names start at 1, matching link(N), which reads links_ at N - 1.
    // This only holds while links_ is appended in table order.
    int number = 0;
    for (const Link& l : kLinks) {
        auto* link = widgets::makeUnit<widgets::HyperlinkLabel>(
            group, QStringLiteral("超级链接框%1").arg(++number), l.place,
            QString::fromUtf8(l.caption), QString::fromUtf8(l.address));
        link->setFont(linkFont);
        // Numbers 1 to 4 take the highlight colour, 5 to 20 the link colour.
        link->setTextColour(number <= kHighlighted ? kHighlightColour : kLinkColour);
        links_ << link;
    }
}
