/*
 * Lays out one labelled colour picker per entry of kRows and forwards each picker's changes to the
 * menu painter. The constructor walks the table in order. For row k it makes a label and a picker
 * on the same line, connects the picker's colourChanged signal to that row's handler, and files
 * the picker under the row's role. Each handler passes its own role to takeColour, which reads
 * that picker back out of pickers and hands its colour to the painter.
 */
#include "options/menu_colour_window.h"

#include "app/unit_factory.h"
#include "widgets/colour_picker.h"
#include "widgets/make_unit.h"

namespace {

using Painter = widgets::MenuPainter;

// One line of the window. The handler must be the slot whose role matches role, because each slot
// looks its picker up by its own role and not by row.
struct Row {
    const char* label;   // caption
    const char* picker;  // unit name
    Painter::Role role;
    void (MenuColourWindow::*handler)();
};

const Row kRows[] = {
    {"底色", "底色", Painter::Base, &MenuColourWindow::onBaseColourChanged},
    {"文本颜色", "文本颜色", Painter::Text, &MenuColourWindow::onTextColourChanged},
    {"禁止文本颜色", "禁止文本颜色", Painter::DisabledText,
     &MenuColourWindow::onDisabledTextColourChanged},
    {"点燃颜色", "点燃颜色", Painter::Highlight, &MenuColourWindow::onHighlightColourChanged},
    {"渐变条1颜色", "渐变条1颜色", Painter::GradientBar1,
     &MenuColourWindow::onGradientBar1ColourChanged},
    {"渐变条2颜色", "渐变条2颜色", Painter::GradientBar2,
     &MenuColourWindow::onGradientBar2ColourChanged},
    {"菜单条1点燃颜色", "菜单条1点燃颜色", Painter::MenuBar1Highlight,
     &MenuColourWindow::onMenuBar1HighlightColourChanged},
    {"菜单条2点燃颜色", "菜单条2点燃颜色", Painter::MenuBar2Highlight,
     &MenuColourWindow::onMenuBar2HighlightColourChanged},
    {"点燃区边框颜色", "点燃区边框颜色", Painter::HighlightBorder,
     &MenuColourWindow::onHighlightBorderColourChanged},
    {"分隔条颜色", "分割条颜色", Painter::Separator, &MenuColourWindow::onSeparatorColourChanged},
};

}  // namespace

MenuColourWindow::MenuColourWindow(QWidget* owner, widgets::MenuPainter* painter)
    : FormWindow(owner), painter_(painter) {
    setWindowTitle(QStringLiteral("菜单颜色选择"));
    setOuterSize(316, 274);
    int k = 0;
    for (const Row& row : kRows) {
        // Rows are 24 apart, starting at 8, so the first is at 8 and the tenth at 224.
        const int y = 8 + 24 * k;
        // The first label is 96 wide and every later one is 104.
        app::makeLabel(this, QStringLiteral("透明标签%1").arg(k + 1), {0, y, k == 0 ? 96 : 104, 16},
                       QString::fromUtf8(row.label));
        auto* picker = widgets::makeUnit<widgets::ColourPicker>(this, QString::fromUtf8(row.picker),
                                                                {88, y, 216, 16});
        connect(picker, &widgets::ColourPicker::colourChanged, this, row.handler);
        // Pickers are filed by role, not by row order, so takeColour finds the right picker
        // whatever order kRows lists the roles in.
        pickers[row.role] = picker;
        ++k;
    }
}

void MenuColourWindow::takeColour(Painter::Role role) {
    // With no painter, the picked colour only stays in the picker.
    if (painter_) painter_->setColour(role, pickers[role]->colour());
}

void MenuColourWindow::onBaseColourChanged() {
    takeColour(Painter::Base);
}
void MenuColourWindow::onTextColourChanged() {
    takeColour(Painter::Text);
}
void MenuColourWindow::onDisabledTextColourChanged() {
    takeColour(Painter::DisabledText);
}
void MenuColourWindow::onHighlightColourChanged() {
    takeColour(Painter::Highlight);
}
void MenuColourWindow::onGradientBar1ColourChanged() {
    takeColour(Painter::GradientBar1);
}
void MenuColourWindow::onGradientBar2ColourChanged() {
    takeColour(Painter::GradientBar2);
}
void MenuColourWindow::onMenuBar1HighlightColourChanged() {
    takeColour(Painter::MenuBar1Highlight);
}
void MenuColourWindow::onMenuBar2HighlightColourChanged() {
    takeColour(Painter::MenuBar2Highlight);
}
void MenuColourWindow::onHighlightBorderColourChanged() {
    takeColour(Painter::HighlightBorder);
}
void MenuColourWindow::onSeparatorColourChanged() {
    takeColour(Painter::Separator);
}
