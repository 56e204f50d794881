#pragma once
// The only way the program reaches the operating system. Handlers call these
// services; programEntry installs the Linux ones, tests install fakes.

#include <QByteArray>
#include <QDateTime>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QString>
#include <optional>

#include "platform/font_record.h"

class QFont;
class QWidget;

namespace platform {

// Message-box style flags and the results handed back (the pressed button's
// identifier minus one).
namespace mb {
constexpr int kOk = 0;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kIconError = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconWarning = 48;
constexpr int kIconInformation = 64;

constexpr int kResultOk = 0;
constexpr int kResultCancel = 1;
constexpr int kResultYes = 5;
constexpr int kResultNo = 6;
}  // namespace mb

enum class FileDialogKind { Open, Save };

// What the font dialog shows and, once confirmed, what was chosen.
struct FontChoice {
    FontRecord font;
    QRgb colour = qRgb(0, 0, 0);
};

// What a file dialog is shown with; after a confirmed dialog fileName is the
// chosen file's full name.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString filter;  // "description|pattern|description|pattern"
    QString initialFolder;
    QString defaultExtension;
    QString fileName;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;
    // nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& initial) = 0;
    // True when confirmed; fills request.fileName.
    virtual bool showFileDialog(FileDialogRequest& request, QWidget* owner) = 0;
    // True when confirmed; then choice holds the chosen font and colour. A
    // cancelled dialog leaves choice as it was.
    virtual bool showFontDialog(FontChoice& choice, QWidget* owner) = 0;
    // Asks for a printer and prints the text in the font; false when cancelled or failed.
    virtual bool printText(const QString& text, const QFont& font, QWidget* owner) = 0;
};

class Files {
public:
    virtual ~Files() = default;
    virtual std::optional<QByteArray> readFile(const QString& path) = 0;
    // Replaces the file atomically: an interrupted write leaves the old file.
    virtual bool writeFile(const QString& path, const QByteArray& bytes) = 0;
    virtual bool fileExists(const QString& path) = 0;
};

class System {
public:
    virtual ~System() = default;
    // Without a trailing separator.
    virtual QString programDirectory() = 0;
    virtual QString executableName() = 0;
    // Where the settings file of that name is read, or written when forWriting:
    // beside the executable where that folder can be written, else in the user's
    // configuration folder for the program.
    virtual QString settingsFilePath(const QString& fileName, bool forWriting) = 0;
    virtual QDateTime now() = 0;
    virtual QPoint cursorPosition() = 0;
    virtual QSize screenSize() = 0;
    // One press and release of a key given by its virtual-key code (46 Delete),
    // sent to the widget that has the keyboard focus.
    virtual void pressKey(int virtualKey) = 0;
    // Ends the program at once with the exit code; the clean-up routine still runs.
    virtual void endProgram(int exitCode) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Web and mail addresses with the user's default handler.
    virtual bool openAddress(const QString& address) = 0;
};

// 0 none, 1 blue, 2 green, 3 silver.
class Appearance {
public:
    virtual ~Appearance() = default;
    virtual void setVisualStyle(int style) = 0;
    virtual int visualStyle() const = 0;
};

struct Services {
    Dialogs* dialogs = nullptr;
    Files* files = nullptr;
    System* system = nullptr;
    Shell* shell = nullptr;
    Appearance* appearance = nullptr;
};

// Set once at start (or by a test); the services are not owned.
void install(const Services& services);
const Services& services();

inline Dialogs& dialogs() { return *services().dialogs; }
inline Files& files() { return *services().files; }
inline System& sys() { return *services().system; }
inline Shell& shell() { return *services().shell; }
inline Appearance& appearance() { return *services().appearance; }

}  // namespace platform
