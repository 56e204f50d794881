/*
 * Builds a colour picker between a prompt and a hint not to pick black, and paints the main
 * window's document editor in each colour the picker reports. setColour runs before the connection
 * is made, so the start colour is not applied on its own.
 */
#include "options/background_colour_window.h"

#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/unit_factory.h"
#include "widgets/colour_picker.h"
#include "widgets/edit_box_modes.h"
#include "widgets/make_unit.h"

BackgroundColourWindow::BackgroundColourWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("背景颜色选择"));
    setOuterSize(165, 191);
    app::makeLabel(this, QStringLiteral("透明标签1"), {0, 8, 136, 32},
                   QStringLiteral("请在此选择背景的颜色："));
    picker = widgets::makeUnit<widgets::ColourPicker>(this, "颜色选择器1", {0, 48, 160, 48});
    picker->setColour(kStartColour);
    app::makeLabel(this, QStringLiteral("透明标签2"), {0, 96, 144, 32}, QStringLiteral("提示："));
    app::makeLabel(this, QStringLiteral("透明标签3"), {8, 120, 128, 16},
                   QStringLiteral("请勿选择黑色"));
    app::makeLabel(this, QStringLiteral("透明标签4"), {8, 136, 128, 16},
                   QStringLiteral("以免与字体发生冲突"));
    connect(picker, &widgets::ColourPicker::colourChanged, this,
            &BackgroundColourWindow::onColourChanged);
}

void BackgroundColourWindow::onColourChanged() {
    MainWindow* w = MainWindow::instance();
    // With no main window, the pick is dropped.
    if (!w) return;
    widgets::setBackgroundColour(w->documentEditor, picker->colour());
}
