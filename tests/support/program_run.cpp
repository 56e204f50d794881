/*
 * Starts the program from a copy of its binary in a private temporary folder, writing the given
 * settings file beside the copy first, and ends it when the object goes: it asks the process to
 * quit, then kills it. settingsFile() reads that same file back, so a test can see what the
 * program kept. openOptionsWindow works the running program through X: a click, a wait for the
 * popup, two keys, then a wait for the options window.
 */
#include "support/program_run.h"

#include <QFile>

#include "support/document_program.h"

namespace testing_support {

ProgramRun::ProgramRun(const QByteArray& settings) {
    const QString binary = qEnvironmentVariable("TAVELUN_BINARY");
    const QString copy = folder_.filePath(QStringLiteral("tavelun"));
    // With no binary named or a failed copy, the constructor returns before starting anything, so
    // started() and running() report false instead of the test stopping here.
    if (binary.isEmpty() || !QFile::copy(binary, copy)) return;
    // The copy gets the binary's own permissions, so it can be started as a program.
    QFile::setPermissions(copy, QFile::permissions(binary));
    if (!settings.isEmpty()) {
        QFile file(folder_.filePath(QStringLiteral("deploy.ynk")));
        if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    process_.setWorkingDirectory(folder_.path());
    process_.start(copy, {});
    process_.waitForStarted();
}

ProgramRun::~ProgramRun() {
    // A process that never started or has already ended needs nothing more.
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // The process gets 5 s to end after the polite request; after that it is killed and waited for
    // again.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

QByteArray ProgramRun::settingsFile() const {
    QFile file(folder_.filePath(QStringLiteral("deploy.ynk")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ProgramRun::errorOutput() {
    return QString::fromLocal8Bit(process_.readAllStandardError());
}

std::optional<XWindow> openOptionsWindow(const XWindow& mainWindow) {
    const QString& windowClass = ProgramRun::kWindowClass;
    std::optional<XWindow> options;
    eventually([&] {
        clickAt(mainWindow.geometry.topLeft() + QPoint(232 + 4, 8 + 4));
        // The keys go out only once the popup is seen, so they reach the menu and not the main
        // window.
        if (!eventually([&] { return popupMenuShown(windowClass); }, 2000)) return false;
        pressKey(QStringLiteral("Down"));
        pressKey(QStringLiteral("Return"));
        return eventually(
            [&] {
                // options holds the last lookup, so it stays nullopt when the options window never
                // showed.
                return bool(options =
                                findViewable(windowClass, QStringLiteral("设置"), QSize(290, 179)));
            },
            2000);
    });
    return options;
}

}  // namespace testing_support
