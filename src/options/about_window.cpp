/*
 * Builds the about window: a banner picture, labels with the version, maker and rights, two
 * address labels drawn as links, and an OK button. Pressing the left button on the version label
 * or the blog label opens the blog address through the platform shell; the forum label opens
 * forumAddress. OK closes the window, and onCreated sets visual style 1.
 */
#include "options/about_window.h"

#include <QLabel>
#include <QPushButton>

#include "app/program_info.h"
#include "app/resources_access.h"
#include "app/unit_factory.h"
#include "options/info_texts.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/transparent_label.h"

AboutWindow::AboutWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("关于 Tavelun"));
    setOuterSize(453, 249);

    // A top of -1 lifts the banner one pixel above the window's edge.
    banner = widgets::makeUnit<QLabel>(this, "图片框1", {0, -1, 448, 80});
    // The picture is pinned to the unit's top-left corner instead of being centred.
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setPixmap(app::resourcePixmap(QStringLiteral("about_banner.bmp")));

    versionLabel = app::makeLabel(this, QStringLiteral("透明标签1"), {0, 80, 336, 16},
                                  QStringLiteral("TavelunV2.4Beta2（Linux桌面版）"));
    makerLabel = app::makeLabel(this, QStringLiteral("透明标签2"), {0, 96, 152, 24},
                                QStringLiteral("作者：Brackwell"));
    rightsLabel = app::makeLabel(this, QStringLiteral("透明标签3"), {0, 120, 368, 16},
                                 QStringLiteral("版权所有 (C) 2009 Brackwell，保留所有权利。"));
    forumLabel = app::makeLabel(this, QStringLiteral("透明标签4"), {0, 144, 136, 16},
                                QStringLiteral("bbs.pellora.example.com"));
    blogLabel = app::makeLabel(this, QStringLiteral("透明标签5"), {0, 168, 200, 16},
                               QStringLiteral("blog.pellora.example.com"));
    // The addresses in a size that fits their units.
    QFont linkFont = forumLabel->font();
    // A pixel size keeps the text 11 pixels high whatever the screen's dpi.
    linkFont.setPixelSize(11);
    // Both address labels get the same font, blue text and a pointing-hand cursor, so they look
    // like links.
    for (widgets::TransparentLabel* link : {forumLabel, blogLabel}) {
        link->setFont(linkFont);
        link->setTextColour(QColor(0, 0, 0xFF));
        link->setCursor(Qt::PointingHandCursor);
    }

    okButton =
        widgets::makeUnit<QPushButton>(this, "按钮1", {378, 184, 64, 32}, QStringLiteral("确定"));

    // The mouse-down signals pass x and y, which the handlers ignore.
    connect(versionLabel, &widgets::TransparentLabel::leftButtonDown, this,
            &AboutWindow::onVersionLabelMouseDown);
    connect(forumLabel, &widgets::TransparentLabel::leftButtonDown, this,
            &AboutWindow::onForumLabelMouseDown);
    connect(blogLabel, &widgets::TransparentLabel::leftButtonDown, this,
            &AboutWindow::onBlogLabelMouseDown);
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::onOkButtonClicked);
}

void AboutWindow::onCreated() {
    platform::appearance().setVisualStyle(1);
}

void AboutWindow::onVersionLabelMouseDown(int, int) {
    // The version label opens the same blog address as the blog label.
    platform::shell().openAddress(options::kBlogAddress);
}

void AboutWindow::onForumLabelMouseDown(int, int) {
    platform::shell().openAddress(forumAddress);
}

void AboutWindow::onBlogLabelMouseDown(int, int) {
    platform::shell().openAddress(options::kBlogAddress);
}

void AboutWindow::onOkButtonClicked() {
    closeWindow();
}
