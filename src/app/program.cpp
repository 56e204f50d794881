#include "app/program.h"

#include <QApplication>

#include "app/globals.h"
#include "app/main_window.h"
#include "platform/fonts.h"
#include "platform/linux_platform.h"
#include "resources/resources.h"

namespace {
void cleanUp() {
    releaseGlobals();
}
}  // namespace

MainWindow* openMainWindow() {
    auto* window = new MainWindow(nullptr);
    window->onCreated();
    return window;
}

int programEntry(int argc, char** argv) {
    QApplication app(argc, argv);
    // Several windows may be open; the run ends with the main window.
    QApplication::setQuitOnLastWindowClosed(false);
    initResources();
    platform::installLinuxPlatform();
    platform::installFontSubstitutions();

    initGlobals();
    qAddPostRoutine(cleanUp);
    MainWindow* main = openMainWindow();
    QObject::connect(main, &platform::FormWindow::closed, &app, &QCoreApplication::quit);
    app.exec();
    delete main;
    return 0;
}
