// Title strip buttons, the status clock, the tray icon and the floating window.
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/floating_window.h"
#include "app/main_window.h"
#include "app/program_info.h"
#include "app/status_clock.h"
#include "platform/platform.h"
#include "widgets/transparent_label.h"
#include "widgets/window_state.h"

namespace {

// Pops the menu 10 pixels below the cursor and offsetX pixels left of it; each tool button passes
// its own offset.
void popUpAtCursor(QMenu* menu, int offsetX) {
    const QPoint cursor = platform::sys().cursorPosition();
    menu->popup(QPoint(cursor.x() - offsetX, cursor.y() + 10));
}

// Shows the floating window, opening it (with the given owner) when it is not open.
void showFloatingWindow(QWidget* owner) {
    // An open floating window found here is reused instead of opening another.
    FloatingWindow* floating = widgets::findOpen<FloatingWindow>();
    if (!floating)
        floating = widgets::openWindow<FloatingWindow>(owner, widgets::Modality::Modeless);
    if (floating && !floating->isVisible()) floating->show();
}

}  // namespace

void MainWindow::onFileToolButtonClicked() {
    popUpAtCursor(fileMenu, 35);
}
void MainWindow::onEditToolButtonClicked() {
    popUpAtCursor(editMenu, 30);
}
void MainWindow::onFunctionsToolButtonClicked() {
    popUpAtCursor(functionsMenu, 45);
}
void MainWindow::onToolsToolButtonClicked() {
    popUpAtCursor(toolsMenu, 45);
}
void MainWindow::onSettingsToolButtonClicked() {
    popUpAtCursor(settingsMenu, 45);
}

void MainWindow::onMinimiseButtonClicked() {
    widgets::setDisplayState(this, widgets::WindowState::Minimised);
    showFloatingWindow(this);
}

void MainWindow::onClockTimerTick() {
    // Resets the interval on every tick, so after the first tick, whatever its delay, the clock
    // refreshes once a second.
    clockTimer->setInterval(1000);
    clockLabel->setCaption(app::clockText(platform::sys().now()));
}

void MainWindow::onForumLabelMouseDown(int, int) {
    platform::shell().openAddress(forumAddress);
}

void MainWindow::onTrayEvent(int code) {
    if (code == 3) {
        // Without a tray icon, or when its geometry is not valid, the menu opens at the cursor
        // instead.
        const QRect place = trayIcon ? trayIcon->geometry() : QRect();
        trayMenu->popup(place.isValid() ? place.center() : platform::sys().cursorPosition());
    } else if (code == 1) {
        // Code 1 toggles: a window not in the normal state is restored and activated, and a normal
        // one is minimised with the floating window shown, here without an owner.
        if (widgets::displayState(this) != widgets::WindowState::Normal) {
            widgets::setDisplayState(this, widgets::WindowState::Normal);
            activateWindow();
        } else {
            widgets::setDisplayState(this, widgets::WindowState::Minimised);
            showFloatingWindow(nullptr);
        }
    }
}

void MainWindow::onShowWindowMenuItem() {
    setVisible(true);
}

void MainWindow::onShowFloatingWindowMenuItem() {
    showFloatingWindow(this);
}

void MainWindow::onHideFloatingWindowMenuItem() {
    // Only hides; showFloatingWindow shows this same window again while findOpen still returns it.
    if (FloatingWindow* floating = widgets::findOpen<FloatingWindow>()) floating->hide();
}
