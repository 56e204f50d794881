#include "options/interface_colour_window.h"

#include "app/main_window.h"
#include "platform/units/colour_picker.h"
#include "platform/units/make_unit.h"
#include "platform/units/transparent_label.h"

InterfaceColourWindow::InterfaceColourWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("背景颜色选择"));
    setOuterSize(183, 109);
    picker = platform::makeUnit<platform::ColourPicker>(this, "颜色选择器1", {8, 8, 160, 64});
    picker->setColour(kStartColour);
    connect(picker, &platform::ColourPicker::colourChanged, this,
            &InterfaceColourWindow::onColourChanged);
}

void InterfaceColourWindow::onColourChanged() {
    MainWindow* w = MainWindow::instance();
    if (!w) return;
    w->setBackgroundColour(picker->colour());
    // Light text only on pure black; any other colour, however dark, keeps black text.
    const bool black = picker->colour() == platform::colourOf(0, 0, 0);
    w->titleLabel->setTextColour(black ? Qt::white : Qt::black);
    w->clockLabel->setTextColour(black ? Qt::white : Qt::black);
}
