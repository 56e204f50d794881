// The program's place, the clock, the pointer and screen, key presses and ending the run.
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "platform/key_press.h"
#include "platform/linux_platform.h"

namespace platform {

QString LinuxSystem::programDirectory() {
    return QCoreApplication::applicationDirPath();
}

QString LinuxSystem::executableName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QDateTime LinuxSystem::now() {
    return QDateTime::currentDateTime();
}

QPoint LinuxSystem::cursorPosition() {
    return QCursor::pos();
}

QSize LinuxSystem::screenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

void LinuxSystem::pressKey(int virtualKey) {
    sendKeyToFocusWidget(virtualKey);
}

void LinuxSystem::endProgram(int exitCode) {
    // Every running event loop returns, so programEntry ends and the clean-up
    // routine runs as the application object goes.
    QCoreApplication::exit(exitCode);
}

}  // namespace platform
