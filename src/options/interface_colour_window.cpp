/*
 * Shows a colour picker that sets the main window's background to each colour it reports and
 * switches the title and clock labels between white and black text. The start colour is set before
 * the connection is made, so opening the window changes nothing.
 */
#include "options/interface_colour_window.h"

#include "app/main_window.h"
#include "widgets/colour_picker.h"
#include "widgets/make_unit.h"
#include "widgets/transparent_label.h"

InterfaceColourWindow::InterfaceColourWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("背景颜色选择"));
    setOuterSize(183, 109);
    picker = widgets::makeUnit<widgets::ColourPicker>(this, "颜色选择器1", {8, 8, 160, 64});
    picker->setColour(kStartColour);
    connect(picker, &widgets::ColourPicker::colourChanged, this,
            &InterfaceColourWindow::onColourChanged);
}

void InterfaceColourWindow::onColourChanged() {
    MainWindow* w = MainWindow::instance();
    if (!w) return;
    w->setBackgroundColour(picker->colour());
    // Light text only on pure black; any other colour, however dark, keeps black text.
    const bool black = picker->colour() == formats::colourOf(0, 0, 0);
    w->titleLabel->setTextColour(black ? Qt::white : Qt::black);
    w->clockLabel->setTextColour(black ? Qt::white : Qt::black);
}
