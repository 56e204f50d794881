#pragma once
// A fixed program folder, clock, pointer and screen; key presses and ends recorded.

#include <QList>

#include "platform/system.h"

namespace fake {

class System : public platform::System {
public:
    platform::FileName programDirectory() override { return programDir; }
    platform::FileName executableName() override { return exeName; }
    platform::FileName settingsFilePath(const QString& fileName, bool) override {
        return settingsFolder() + u'/' + fileName;
    }
    QString settingsFolder() const {
        return settingsDir.isEmpty() ? programDir.text() : settingsDir;
    }
    QDateTime now() override { return clock; }
    QPoint cursorPosition() override { return cursor; }
    QSize screenSize() override { return screen; }
    // Recorded, then delivered to the focus widget as the real key would be.
    void pressKey(int virtualKey) override;
    qint64 availableMemory() override { return memory; }
    void endProgram(int exitCode) override { endedWith << exitCode; }

    platform::FileName programDir = QStringLiteral("/opt/tavelun");
    platform::FileName exeName = QStringLiteral("tavelun");
    QString settingsDir;  // empty: the program folder can be written
    QDateTime clock = QDateTime(QDate(2009, 9, 13), QTime(14, 5));
    QPoint cursor{400, 300};
    QSize screen{1280, 1024};
    qint64 memory = qint64(16) << 30;
    QList<int> pressedKeys;
    QList<int> endedWith;  // exit codes of endProgram calls
};

}  // namespace fake
