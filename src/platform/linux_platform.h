#pragma once
#include "platform/linux_files.h"
#include "platform/platform.h"

namespace platform {

// The program's message box, owned by owner: the style's buttons and icon in,
// the pressed button's result code out.
int showMessageBox(QWidget* owner, const QString& text, int style, const QString& title);

class LinuxDialogs : public Dialogs {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& initial) override;
    bool showFileDialog(FileDialogRequest& request, QWidget* owner) override;
    bool showFontDialog(FontChoice& choice, QWidget* owner) override;  // linux_font_dialog.cpp
    bool printText(const QString& text, const QFont& font, QWidget* owner) override;
};

class LinuxSystem : public System {
public:
    FileName programDirectory() override;
    FileName executableName() override;
    FileName settingsFilePath(const QString& fileName, bool forWriting) override;
    QDateTime now() override;
    QPoint cursorPosition() override;
    QSize screenSize() override;
    void pressKey(int virtualKey) override;
    qint64 availableMemory() override;
    void endProgram(int exitCode) override;
};

class LinuxShell : public Shell {
public:
    bool openAddress(const QString& address) override;
};

class LinuxAppearance : public Appearance {
public:
    void setVisualStyle(int style) override;
    int visualStyle() const override { return style_; }

private:
    int style_ = -1;
};

// The settings file of that name for a program in programFolder: there where that
// folder can be written, else in userFolder (created when first written).
FileName settingsFileIn(const FileName& programFolder, const QString& userFolder,
                        const QString& fileName, bool forWriting);

// The Linux services, installed for the program's lifetime.
void installLinuxPlatform();

}  // namespace platform
