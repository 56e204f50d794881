#pragma once
// Message boxes, the input box and the common dialogs.

#include <QRgb>
#include <QString>
#include <optional>

#include "formats/font_record.h"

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

}  // namespace platform
