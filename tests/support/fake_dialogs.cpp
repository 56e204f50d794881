/*
 * Each call first records what it was asked, then takes the next scripted answer from the front of
 * its list. An exhausted script refuses: Cancel, nullopt or false. A nullopt file or font answer
 * also refuses and leaves the caller's request or choice unchanged; only a confirmed answer writes
 * into it.
 */
#include "support/fake_dialogs.h"

#include <QFont>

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

bool Dialogs::printText(const QString& text, const QFont& font, QWidget*) {
    // QFont::pixelSize is -1 for a font sized in points.
    prints.append({text, font.family(), font.pixelSize()});
    return printAnswer;
}

}  // namespace fake
