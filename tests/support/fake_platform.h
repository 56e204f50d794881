#pragma once
// Fake services: record every request and answer dialogs from a script, so no test
// opens a browser or waits on a modal box.

#include <QHash>
#include <QList>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/platform.h"
#include "support/fake_mp3_service.h"

namespace fake {

struct MessageBoxCall {
    QString text;
    int style;
    QString title;
};

class Dialogs : public platform::Dialogs {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    bool showFileDialog(platform::FileDialogRequest& request, QWidget* owner) override;
    bool showFontDialog(platform::FontChoice& choice, QWidget* owner) override;
    bool printText(const QString& text, const QFont& font, QWidget* owner) override;

    // Scripted answers, taken in order; an empty script answers Cancel / not confirmed.
    std::deque<int> messageBoxAnswers;
    QList<std::optional<QString>> inputBoxAnswers;
    QList<std::optional<QString>> fileDialogAnswers;               // file name, or nullopt = cancel
    QList<std::optional<platform::FontChoice>> fontDialogAnswers;  // nullopt = cancel

    QList<MessageBoxCall> messageBoxes;
    QList<platform::FileDialogRequest> fileDialogs;  // as shown
    QStringList inputPrompts;
    QStringList inputTitles;
    QStringList inputInitialTexts;
    QList<platform::FontChoice> fontDialogs;  // as shown

    struct PrintCall {
        QString text;
        QString fontFamily;
        int fontPixelSize;
    };
    QList<PrintCall> prints;  // every print asked for
    bool printAnswer = true;
};

class Files : public platform::Files {
public:
    std::optional<QByteArray> readFile(const QString& path) override;
    bool writeFile(const QString& path, const QByteArray& bytes) override;
    bool fileExists(const QString& path) override;

    QHash<QString, QByteArray> contents;
    QStringList unreadable;  // exist, but reading fails
    QStringList unwritable;  // writing fails, the old content stays
    QStringList writes;      // paths, in order
    // Content another writer puts in place right after a write of that path.
    QHash<QString, QByteArray> replacedAfterWrite;
};

class System : public platform::System {
public:
    QString programDirectory() override { return programDir; }
    QString executableName() override { return exeName; }
    QDateTime now() override { return clock; }
    QPoint cursorPosition() override { return cursor; }
    QSize screenSize() override { return screen; }
    // Recorded, then delivered to the focus widget as the real key would be.
    void pressKey(int virtualKey) override;
    void endProgram(int exitCode) override { endedWith << exitCode; }

    QString programDir = QStringLiteral("/opt/tavelun");
    QString exeName = QStringLiteral("tavelun");
    QDateTime clock = QDateTime(QDate(2009, 9, 13), QTime(14, 5));
    QPoint cursor{400, 300};
    QSize screen{1280, 1024};
    QList<int> pressedKeys;
    QList<int> endedWith;  // exit codes of endProgram calls
};

class Shell : public platform::Shell {
public:
    bool openAddress(const QString& address) override {
        opened << address;
        return true;
    }
    QStringList opened;
};

class Appearance : public platform::Appearance {
public:
    void setVisualStyle(int style) override {
        current = style;
        history << style;
    }
    int visualStyle() const override { return current; }
    int current = -1;
    QList<int> history;
};

// All fakes together; installs itself on construction and puts the previous
// services back when destroyed.
class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Dialogs dialogs;
    Files files;
    System system;
    Shell shell;
    Appearance appearance;
    Mp3Service mp3;

    // Settings file path under the fake program directory.
    QString settingsPath() const { return system.programDir + QStringLiteral("/deploy.ynk"); }

private:
    platform::Services previous_;
};

}  // namespace fake
