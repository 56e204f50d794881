// The "编辑" menu's appearance items and the title strip's icon button.
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "app/resources_access.h"
#include "options/background_colour_window.h"
#include "options/interface_colour_window.h"
#include "options/menu_colour_presets.h"
#include "options/menu_colour_window.h"
#include "options/skin_window.h"
#include "widgets/edit_box_modes.h"

// Sets each role's colour from the defaults one at a time; unlike the presets below, it does not
// call setScheme.
void MainWindow::onDefaultMenuColourMenuItem() {
    const widgets::MenuPainter::Colours defaults = widgets::MenuPainter::defaultColours();
    // Role values run from 0 to RoleCount - 1, which are also the indexes of the Colours array.
    for (int role = 0; role < widgets::MenuPainter::RoleCount; ++role)
        menuPainter.setColour(widgets::MenuPainter::Role(role), defaults[role]);
}

// Preset item n applies scheme n, which is row n - 1 of kMenuColourPresets.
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
    // Modeless and owned by this window; it is given the painter, so its picks change this
    // window's menus.
    widgets::openWindow<MenuColourWindow>(this, widgets::Modality::Modeless, &menuPainter);
}

void MainWindow::onInterfaceColourMenuItem() {
    // The interface and background colour windows open modal with no owner and reach this window
    // through MainWindow::instance.
    widgets::openWindow<InterfaceColourWindow>(nullptr, widgets::Modality::Modal);
}

void MainWindow::onBackgroundColourMenuItem() {
    widgets::openWindow<BackgroundColourWindow>(nullptr, widgets::Modality::Modal);
}

// Modes 0 to 3 go to the document editor unchanged; setScrollBarMode decides what each number
// means.
void MainWindow::onScrollBarsMenuItem0() {
    widgets::setScrollBarMode(documentEditor, 0);
}
void MainWindow::onScrollBarsMenuItem1() {
    widgets::setScrollBarMode(documentEditor, 1);
}
void MainWindow::onScrollBarsMenuItem2() {
    widgets::setScrollBarMode(documentEditor, 2);
}
void MainWindow::onScrollBarsMenuItem3() {
    widgets::setScrollBarMode(documentEditor, 3);
}

// Border styles 0 to 5 are passed through the same way.
void MainWindow::onBorderMenuItem0() {
    widgets::setBorderStyle(documentEditor, 0);
}
void MainWindow::onBorderMenuItem1() {
    widgets::setBorderStyle(documentEditor, 1);
}
void MainWindow::onBorderMenuItem2() {
    widgets::setBorderStyle(documentEditor, 2);
}
void MainWindow::onBorderMenuItem3() {
    widgets::setBorderStyle(documentEditor, 3);
}
void MainWindow::onBorderMenuItem4() {
    widgets::setBorderStyle(documentEditor, 4);
}
void MainWindow::onBorderMenuItem5() {
    widgets::setBorderStyle(documentEditor, 5);
}

// Opens the skin window and then sets the built-in title strip picture as this window's
// background.
void MainWindow::onTitleIconButtonClicked() {
    widgets::openWindow<SkinWindow>(this, widgets::Modality::Modeless);
    setBackgroundPicture(app::resourceBytes(QStringLiteral("title_strip.bmp")));
}
