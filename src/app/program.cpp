#include "app/program.h"

#include <QApplication>

#include "platform/fonts.h"
#include "platform/linux_platform.h"

int programEntry(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installLinuxPlatform();
    platform::installFontSubstitutions();
    return app.exec();
}
