#include "support/fake_platform.h"

#include <QFont>

#include "platform/key_press.h"

namespace fake {

int Dialogs::messageBox(const QString& text, int style, const QString& title) {
    messageBoxes.append({text, style, title});
    if (messageBoxAnswers.empty()) return platform::mb::kResultCancel;
    const int answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
    return answer;
}

std::optional<QString> Dialogs::inputBox(const QString& prompt, const QString& title,
                                         const QString& initial) {
    inputPrompts << prompt;
    inputTitles << title;
    inputInitialTexts << initial;
    if (inputBoxAnswers.isEmpty()) return std::nullopt;
    return inputBoxAnswers.takeFirst();
}

bool Dialogs::showFileDialog(platform::FileDialogRequest& request, QWidget*) {
    fileDialogs.append(request);
    if (fileDialogAnswers.isEmpty()) return false;
    const std::optional<QString> answer = fileDialogAnswers.takeFirst();
    if (!answer) return false;
    request.fileName = *answer;
    return true;
}

bool Dialogs::showFontDialog(platform::FontChoice& choice, QWidget*) {
    fontDialogs.append(choice);
    if (fontDialogAnswers.isEmpty()) return false;
    const std::optional<platform::FontChoice> answer = fontDialogAnswers.takeFirst();
    if (!answer) return false;
    choice = *answer;
    return true;
}

void System::pressKey(int virtualKey) {
    pressedKeys << virtualKey;
    platform::sendKeyToFocusWidget(virtualKey);
}

bool Dialogs::printText(const QString& text, const QFont& font, QWidget*) {
    prints.append({text, font.family(), font.pixelSize()});
    return printAnswer;
}

Platform::Platform() : previous_(platform::services()) {
    platform::install({&dialogs, &files, &system, &shell, &appearance});
}

Platform::~Platform() {
    platform::install(previous_);
}

}  // namespace fake
