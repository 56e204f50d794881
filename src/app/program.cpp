/*
 * Starts and ends the run. programEntry() sets up resources, platform hooks, fonts and globals,
 * then opens the main window. It leaves the message loop when that window reports closed.
 */
#include "app/program.h"

#include <QApplication>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/fonts.h"
#include "platform/linux_platform.h"
#include "resources/resources.h"

namespace {
// Called while the application object is destroyed, so globals are released after the main window
// is deleted.
void cleanUp() {
    app::releaseGlobals();
}
}  // namespace

MainWindow* app::openMainWindow() {
    auto* window = new MainWindow(nullptr);
    window->onCreated();
    return window;
}

int app::programEntry(int argc, char** argv) {
    QApplication application(argc, argv);
    // Several windows may be open; the run ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    resources::initResources();
    platform::installLinuxPlatform();
    platform::installFontSubstitutions();

    app::initGlobals();
    qAddPostRoutine(cleanUp);
    MainWindow* main = app::openMainWindow();
    // Quitting is tied to this signal alone, because closing the last window does not quit.
    QObject::connect(main, &widgets::FormWindow::closed, &application, &QCoreApplication::quit);
    application.exec();
    delete main;
    return 0;
}
