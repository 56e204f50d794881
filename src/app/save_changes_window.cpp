/*
 * Builds the borderless save-changes window, 401 by 302. It holds a title, a banner and three
 * picture buttons, each with a label. A click on a button connects to one of three handlers.
 * Saving and going back close only this window. Discarding ends the program before closing.
 */
#include "app/save_changes_window.h"

#include <QLabel>
#include <QPainter>

#include "app/document_commands.h"
#include "app/resources_access.h"
#include "app/unit_factory.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"

namespace {

// A picture box at a fixed place; a missing picture leaves it empty.
QLabel* makePicture(QWidget* parent, const QString& name, QRect place, const QString& picture) {
    auto* box = widgets::makeUnit<QLabel>(parent, name, place);
    box->setPixmap(app::resourcePixmap(picture));
    return box;
}

// A picture button whose pictures come from statePictures(picture, 3), with an accessible name for
// the button's text.
widgets::PictureButton* makeButton(QWidget* parent, const QString& name, QRect place,
                                   const QString& picture, const QString& accessibleName) {
    auto* button = app::makePictureButton(parent, name, place, app::statePictures(picture, 3));
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace

SaveChangesWindow::SaveChangesWindow(QWidget* owner)
    : FormWindow(owner, Qt::FramelessWindowHint),
      background_(app::resourcePixmap(QStringLiteral("savechanges_bg.png"))) {
    // Every unit is placed by absolute coordinates within this fixed size.
    setFixedSize(401, 302);
    setAutoFillBackground(true);

    icon = makePicture(this, QStringLiteral("图片框2"), {8, 8, 16, 16},
                       QStringLiteral("savechanges_icon.png"));
    titleLabel = app::makeLabel(this, QStringLiteral("透明标签4"), {32, 8, 304, 16},
                                QStringLiteral("保存询问"));
    banner = makePicture(this, QStringLiteral("图片框1"), {4, 32, 395, 70},
                         QStringLiteral("savechanges_banner.png"));
    saveButton = makeButton(this, QStringLiteral("图形按钮1"), {16, 128, 65, 27},
                            QStringLiteral("btn_save"), QStringLiteral("保存"));
    saveLabel = app::makeLabel(this, QStringLiteral("透明标签1"), {88, 128, 248, 24},
                               QStringLiteral("保存至原目录，不修改原名称并不退出。"));
    discardButton = makeButton(this, QStringLiteral("图形按钮2"), {16, 176, 65, 27},
                               QStringLiteral("btn_discard"), QStringLiteral("不保存"));
    discardLabel = app::makeLabel(this, QStringLiteral("透明标签2"), {96, 176, 224, 24},
                                  QStringLiteral("不保存当前文档操作，并退出。"));
    returnButton = makeButton(this, QStringLiteral("图形按钮3"), {16, 224, 65, 27},
                              QStringLiteral("btn_return"), QStringLiteral("返回"));
    returnLabel = app::makeLabel(this, QStringLiteral("透明标签3"), {96, 232, 216, 16},
                                 QStringLiteral("不做任何操作，直接返回编辑界面。"));

    connect(saveButton, &QAbstractButton::clicked, this, &SaveChangesWindow::onSaveButtonClicked);
    connect(discardButton, &QAbstractButton::clicked, this,
            &SaveChangesWindow::onDiscardButtonClicked);
    connect(returnButton, &QAbstractButton::clicked, this,
            &SaveChangesWindow::onCancelButtonClicked);
}

// The background is drawn over the base window's painting and under the child units, which paint
// after their parent. A missing background picture leaves the base painting alone.
void SaveChangesWindow::paintEvent(QPaintEvent* event) {
    FormWindow::paintEvent(event);
    if (background_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

// Saves through the document commands and then closes this window; the program keeps running.
void SaveChangesWindow::onSaveButtonClicked() {
    app::saveDocument();
    closeWindow();
}

void SaveChangesWindow::onDiscardButtonClicked() {
    platform::sys().endProgram(0);
    // Ending leaves every loop; closing also ends this window's own.
    closeWindow();
}

// Closes without touching the document, so the editor stays as it was.
void SaveChangesWindow::onCancelButtonClicked() {
    closeWindow();
}
