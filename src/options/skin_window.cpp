/*
 * Builds the skin window and passes its choices to the main window whenever one exists. Opening a
 * picture reads the chosen file whole, gives the bytes to the main window as its background, shows
 * the path and stores it. Clearing passes empty bytes and stores nothing. The four radio buttons
 * share one button group, and each sets one picture layout at once.
 */
#include "options/skin_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/main_window.h"
#include "app/settings_store.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"

namespace {

// Does nothing while there is no main window.
void setMainWindowLayout(widgets::PictureLayout layout) {
    if (MainWindow* w = MainWindow::instance()) w->setPictureLayout(layout);
}

}  // namespace

SkinWindow::SkinWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("皮肤设置"));
    setOuterSize(364, 198);

    widgets::makeUnit<QLabel>(this, "标签1", {16, 24, 48, 24}, QStringLiteral("图片路径"));
    pathBox = widgets::makeUnit<QLineEdit>(this, "编辑框1", {72, 24, 192, 24});
    openButton = widgets::makeUnit<QPushButton>(this, "按钮1", {272, 24, 80, 24},
                                                QStringLiteral("打开图片"));

    widgets::makeUnit<QLabel>(this, "标签2", {24, 65, 24, 88},
                              QStringLiteral("请\r\n选\r\n择\r\n显\r\n示\r\n方\r\n式"));

    // Each radio's member field is filled as the radio is made, so all four are set before
    // stretchedRadio is checked below.
    struct Radio {
        QRadioButton** member;
        const char* name;
        const char* caption;
        QRect place;
        void (SkinWindow::*handler)();
    } const radios[] = {
        {&stretchedRadio,
         "单选框4",
         "缩放图片",
         {72, 56, 112, 24},
         &SkinWindow::onDisplayModeRadioClicked4},
        {&tiledRadio,
         "单选框2",
         "图片平铺",
         {72, 79, 112, 32},
         &SkinWindow::onDisplayModeRadioClicked2},
        {&centredRadio,
         "单选框3",
         "图片居中",
         {72, 112, 112, 24},
         &SkinWindow::onDisplayModeRadioClicked3},
        {&topLeftRadio,
         "单选框1",
         "图片居左上",
         {72, 136, 112, 24},
         &SkinWindow::onDisplayModeRadioClicked1},
    };
    auto* group = new QButtonGroup(this);
    for (const Radio& r : radios) {
        auto* radio = widgets::makeUnit<QRadioButton>(this, QString::fromUtf8(r.name), r.place,
                                                      QString::fromUtf8(r.caption));
        group->addButton(radio);
        connect(radio, &QRadioButton::clicked, this, r.handler);
        *r.member = radio;
    }
    // Checking it from code emits no clicked signal, so opening this window leaves the main
    // window's layout as it is.
    stretchedRadio->setChecked(true);

    clearButton = widgets::makeUnit<QPushButton>(this, "按钮2", {160, 128, 80, 32},
                                                 QStringLiteral("清除皮肤"));

    fileDialog.settings.kind = platform::FileDialogKind::Open;

    connect(openButton, &QPushButton::clicked, this, &SkinWindow::onOpenPictureButtonClicked);
    connect(clearButton, &QPushButton::clicked, this, &SkinWindow::onClearSkinButtonClicked);
}

void SkinWindow::onOpenPictureButtonClicked() {
    // A cancelled dialog changes nothing: not the picture, not the path box and not the setting.
    if (!fileDialog.show(this)) return;
    const QString chosen = fileDialog.fileName();
    // Whatever the file holds is taken; bytes that are no picture draw nothing.
    const QByteArray bytes = platform::files().readFile(chosen).value_or(QByteArray());
    // An unreadable file gives empty bytes. These still replace the current picture, and the path
    // is still stored as the skin.
    if (MainWindow* w = MainWindow::instance()) w->setBackgroundPicture(bytes);
    pathBox->setText(chosen);
    app::writeSetting(app::settings::kSkinPicture, chosen);
}

void SkinWindow::onClearSkinButtonClicked() {
    // Clears only the shown picture; the path box and the stored skin path stay as they were.
    if (MainWindow* w = MainWindow::instance()) w->setBackgroundPicture({});
}

void SkinWindow::onDisplayModeRadioClicked1() {
    setMainWindowLayout(widgets::PictureLayout::TopLeft);
}
void SkinWindow::onDisplayModeRadioClicked2() {
    setMainWindowLayout(widgets::PictureLayout::Tiled);
}
void SkinWindow::onDisplayModeRadioClicked3() {
    setMainWindowLayout(widgets::PictureLayout::Centred);
}
void SkinWindow::onDisplayModeRadioClicked4() {
    setMainWindowLayout(widgets::PictureLayout::Stretched);
}
