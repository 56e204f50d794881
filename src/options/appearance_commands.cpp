// The "编辑" menu's appearance items and the title strip's icon button.
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/resources_access.h"
#include "options/background_colour_window.h"
#include "options/interface_colour_window.h"
#include "options/menu_colour_presets.h"
#include "options/menu_colour_window.h"
#include "options/skin_window.h"
#include "platform/units/edit_box_modes.h"

void MainWindow::onDefaultMenuColourMenuItem() {
    const platform::MenuPainter::Colours defaults = platform::MenuPainter::defaultColours();
    for (int role = 0; role < platform::MenuPainter::RoleCount; ++role)
        menuPainter.setColour(platform::MenuPainter::Role(role), defaults[role]);
}

void MainWindow::onMenuColourPresetMenuItem1() {
    options::setMenuColourScheme(menuPainter, 1);
}
void MainWindow::onMenuColourPresetMenuItem2() {
    options::setMenuColourScheme(menuPainter, 2);
}
void MainWindow::onMenuColourPresetMenuItem3() {
    options::setMenuColourScheme(menuPainter, 3);
}
void MainWindow::onMenuColourPresetMenuItem4() {
    options::setMenuColourScheme(menuPainter, 4);
}
void MainWindow::onMenuColourPresetMenuItem5() {
    options::setMenuColourScheme(menuPainter, 5);
}
void MainWindow::onMenuColourPresetMenuItem6() {
    options::setMenuColourScheme(menuPainter, 6);
}

void MainWindow::onCustomMenuColourMenuItem() {
    platform::openWindow<MenuColourWindow>(this, platform::Modality::Modeless, &menuPainter);
}

void MainWindow::onInterfaceColourMenuItem() {
    platform::openWindow<InterfaceColourWindow>(nullptr, platform::Modality::Modal);
}

void MainWindow::onBackgroundColourMenuItem() {
    platform::openWindow<BackgroundColourWindow>(nullptr, platform::Modality::Modal);
}

void MainWindow::onScrollBarsMenuItem0() {
    platform::setScrollBarMode(documentEditor, 0);
}
void MainWindow::onScrollBarsMenuItem1() {
    platform::setScrollBarMode(documentEditor, 1);
}
void MainWindow::onScrollBarsMenuItem2() {
    platform::setScrollBarMode(documentEditor, 2);
}
void MainWindow::onScrollBarsMenuItem3() {
    platform::setScrollBarMode(documentEditor, 3);
}

void MainWindow::onBorderMenuItem0() {
    platform::setBorderStyle(documentEditor, 0);
}
void MainWindow::onBorderMenuItem1() {
    platform::setBorderStyle(documentEditor, 1);
}
void MainWindow::onBorderMenuItem2() {
    platform::setBorderStyle(documentEditor, 2);
}
void MainWindow::onBorderMenuItem3() {
    platform::setBorderStyle(documentEditor, 3);
}
void MainWindow::onBorderMenuItem4() {
    platform::setBorderStyle(documentEditor, 4);
}
void MainWindow::onBorderMenuItem5() {
    platform::setBorderStyle(documentEditor, 5);
}

void MainWindow::onTitleIconButtonClicked() {
    platform::openWindow<SkinWindow>(this, platform::Modality::Modeless);
    setBackgroundPicture(app::resourceBytes(QStringLiteral("title_strip.bmp")));
}
