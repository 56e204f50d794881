#pragma once
// The five menu buttons of the title strip: the menu each pops up and how far
// left of the cursor the menu's corner goes (always 10 below it).

#include "app/main_window.h"

namespace testing_support {

struct TitleStripButton {
    const char* name;
    widgets::PictureButton* MainWindow::*button;
    QMenu* MainWindow::*menu;
    int offsetX;
};

inline constexpr TitleStripButton kTitleStripButtons[] = {
    {"超级按钮1", &MainWindow::fileToolButton, &MainWindow::fileMenu, 35},
    {"超级按钮2", &MainWindow::editToolButton, &MainWindow::editMenu, 30},
    {"超级按钮4", &MainWindow::functionsToolButton, &MainWindow::functionsMenu, 45},
    {"超级按钮3", &MainWindow::toolsToolButton, &MainWindow::toolsMenu, 45},
    {"超级按钮5", &MainWindow::settingsToolButton, &MainWindow::settingsMenu, 45},
};

inline QPoint menuCorner(QPoint cursor, int offsetX) {
    return {cursor.x() - offsetX, cursor.y() + 10};
}

}  // namespace testing_support
