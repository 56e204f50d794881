#pragma once
// The colour window of one reader pane: every colour picked becomes that pane's
// background at once. Modal, without owner.

#include <QPointer>

#include "formats/colour.h"
#include "widgets/form_window.h"

class QPlainTextEdit;

namespace widgets {
class ColourPicker;
class TransparentLabel;
}  // namespace widgets

class PaneColourWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    // The picker's colour when the window opens.
    static constexpr formats::Colour kStartColour = formats::colourOf(128, 224, 0);

    // Serves pane paneNumber, whose edit box is pane.
    PaneColourWindow(QWidget* owner, QPlainTextEdit* pane, int paneNumber);

    int paneNumber() const { return paneNumber_; }

    widgets::TransparentLabel* promptLabel = nullptr;  // 透明标签1
    widgets::ColourPicker* picker = nullptr;           // 颜色选择器1
    widgets::TransparentLabel* adviceLabel = nullptr;  // 透明标签2

    // A colour picked: the pane's background becomes it.
    void onColourChanged();

private:
    QPointer<QPlainTextEdit> pane_;
    int paneNumber_;
};
