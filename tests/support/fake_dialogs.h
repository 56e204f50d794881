#pragma once
// Dialogs answered from a script; every box and dialog shown is recorded.

#include <QList>
#include <QStringList>
#include <deque>

#include "platform/dialogs.h"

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

}  // namespace fake
