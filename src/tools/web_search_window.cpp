/*
 * Builds the frameless search window: a drawn background, a search box, eight click-to-search
 * labels, a forum label and a picture close button. Clicking a search label reads the box's
 * current text and opens the address searchAddress builds for that label's row. The forum label
 * opens forumAddress itself. Every label is kept in labels_ under the number in its name, 1 to 10.
 */
#include "tools/web_search_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>

#include "app/program_info.h"
#include "app/resources_access.h"
#include "app/unit_factory.h"
#include "platform/platform.h"
#include "tools/tool_pictures.h"
#include "widgets/make_unit.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"
#include "widgets/window_drag.h"

namespace {

// number names the label 透明标签N and is its key in labels_. place is relative to the group box when
// inGroup, otherwise to the window.
struct SearchLabel {
    int number;
    const char* caption;
    QRect place;
    bool inGroup;  // placed in the group box, else on the window
    void (WebSearchWindow::*handler)();
};

// Label 2 belongs to the window but sits at (24, 88), inside the group box's area from y 72 to
// 152, so it must stay above the box.
const SearchLabel kSearchLabels[] = {
    {2, "搜索网页", {24, 88, 56, 24}, false, &WebSearchWindow::onWebSearchLabelMouseDown},
    {3, "图片搜索", {88, 16, 48, 24}, true, &WebSearchWindow::onImageSearchLabelMouseDown},
    {4, "歌词搜索", {160, 16, 48, 24}, true, &WebSearchWindow::onLyricsSearchLabelMouseDown},
    {5, "软件搜索", {232, 16, 64, 24}, true, &WebSearchWindow::onSoftwareSearchLabelMouseDown},
    {6, "MP3 搜索", {16, 48, 56, 24}, true, &WebSearchWindow::onMp3SearchLabelMouseDown},
    {7, "词典搜索", {88, 48, 48, 24}, true, &WebSearchWindow::onDictionarySearchLabelMouseDown},
    {8, "知识搜索", {160, 48, 56, 24}, true, &WebSearchWindow::onKnowledgeSearchLabelMouseDown},
    {9, "新闻搜索", {232, 48, 56, 24}, true, &WebSearchWindow::onNewsSearchLabelMouseDown},
};

const QColor kGroupColour(0xE6, 0xCC, 0x80);
const QColor kForumColour(0x80, 0x80, 0x80);

}  // namespace

// background_ is built in the initializer from tools::webSearchBackground(), before any child
// exists.
WebSearchWindow::WebSearchWindow(QWidget* owner)
    : FormWindow(owner, Qt::FramelessWindowHint), background_(tools::webSearchBackground()) {
    setWindowTitle(QStringLiteral("在线搜索"));
    setFixedSize(328, 166);
    QFont unitFont(QStringLiteral("宋体"));
    unitFont.setPixelSize(12);
    setFont(unitFont);

    // At x 296 and 18 wide, the button ends at 314, inside the 328-wide window.
    closeButton = widgets::makeUnit<widgets::PictureButton>(this, "关闭", {296, 0, 18, 15});
    closeButton->setPictures(tools::closeButtonPictures());
    closeButton->setAccessibleName(QStringLiteral("关闭"));
    closeButton->setCursor(app::arrowPointer());
    connect(closeButton, &QAbstractButton::clicked, this, &WebSearchWindow::onCloseButtonClicked);

    promptLabel = app::makeLabel(this, QStringLiteral("透明标签1"), {8, 8, 296, 40},
                                 QStringLiteral("请在此输入你想要搜索的内容 ："));
    QFont promptFont(QStringLiteral("华文行楷"));
    promptFont.setPixelSize(19);
    promptFont.setWeight(QFont::Normal);
    promptLabel->setFont(promptFont);
    labels_.insert(1, promptLabel);

    searchBox =
        widgets::makeUnit<QLineEdit>(this, "编辑框1", {8, 48, 256, 24}, QStringLiteral("Pellora"));
    // A fixed white base and black text keep the box readable whatever palette the window passes
    // down.
    QPalette boxColours = searchBox->palette();
    boxColours.setColor(QPalette::Base, Qt::white);
    boxColours.setColor(QPalette::Text, Qt::black);
    searchBox->setPalette(boxColours);

    group = widgets::makeUnit<QGroupBox>(this, "分组框1", {8, 72, 312, 80});
    // The filled box covers the background picture over its area, so the group's labels sit on the
    // flat kGroupColour.
    group->setAutoFillBackground(true);
    QPalette groupColours = group->palette();
    groupColours.setColor(QPalette::Window, kGroupColour);
    group->setPalette(groupColours);

    for (const SearchLabel& s : kSearchLabels) {
        auto* label = app::makeLabel(s.inGroup ? static_cast<QWidget*>(group) : this,
                                     QStringLiteral("透明标签%1").arg(s.number), s.place,
                                     QString::fromUtf8(s.caption));
        connect(label, &widgets::TransparentLabel::leftButtonDown, this, s.handler);
        label->raise();  // the one on the window lies over the group box
        labels_.insert(s.number, label);
    }

    // The caption is forumAddress itself, and a click opens that same text.
    forumLabel =
        app::makeLabel(this, QStringLiteral("透明标签10"), {192, 150, 128, 16}, forumAddress);
    forumLabel->setTextColour(kForumColour);
    connect(forumLabel, &widgets::TransparentLabel::leftButtonDown, this,
            &WebSearchWindow::onForumLabelMouseDown);
    labels_.insert(10, forumLabel);

    new widgets::WindowDrag(this);
}

void WebSearchWindow::paintEvent(QPaintEvent* event) {
    // The base paints first and the picture is drawn over it from (0, 0). Child widgets paint
    // after, so they lie over the picture.
    FormWindow::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

// Uses the box's text at the time of the click, empty included. For row Web and text "a b", the
// address ends in word=a%20b. A character GBK cannot hold, such as U+1F600, arrives as
// %26%23128512%3B.
void WebSearchWindow::search(tools::Search row) {
    platform::shell().openAddress(tools::searchAddress(row, searchBox->text()));
}

// Each label handler only picks its row. Label 7, 词典搜索, uses Search::Dictionary, the same row the
// editor's word-meaning item uses.
void WebSearchWindow::onWebSearchLabelMouseDown() {
    search(tools::Search::Web);
}
void WebSearchWindow::onImageSearchLabelMouseDown() {
    search(tools::Search::Image);
}
void WebSearchWindow::onLyricsSearchLabelMouseDown() {
    search(tools::Search::Lyrics);
}
void WebSearchWindow::onSoftwareSearchLabelMouseDown() {
    search(tools::Search::Software);
}
void WebSearchWindow::onMp3SearchLabelMouseDown() {
    search(tools::Search::Mp3);
}
void WebSearchWindow::onDictionarySearchLabelMouseDown() {
    search(tools::Search::Dictionary);
}
void WebSearchWindow::onKnowledgeSearchLabelMouseDown() {
    search(tools::Search::Knowledge);
}
void WebSearchWindow::onNewsSearchLabelMouseDown() {
    search(tools::Search::News);
}

void WebSearchWindow::onForumLabelMouseDown() {
    platform::shell().openAddress(forumAddress);
}

// The window has no frame, so this button is its own control for closing.
void WebSearchWindow::onCloseButtonClicked() {
    closeWindow();
}
