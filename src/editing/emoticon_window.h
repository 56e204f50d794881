#pragma once
// The emoticon palette: two tab pages of emoticons in grids; pressing one adds
// its text to the document. Modeless, owned by the main window.

#include <QHash>

#include "widgets/form_window.h"

class QTabWidget;

namespace widgets {
class TabPage;
class TransparentLabel;
}  // namespace widgets

class EmoticonWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit EmoticonWindow(QWidget* owner = nullptr);

    QTabWidget* tabContainer = nullptr;  // 高级选择夹1

    widgets::TabPage* page(int index) const;
    // Label 透明标签N, or null.
    widgets::TransparentLabel* label(int number) const;

    // Left button down on label N: its caption at that moment goes into the
    // document at the caret. x and y are not used.
    void onEmoticonLabelMouseDown(int number, int x, int y);

private:
    QList<widgets::TabPage*> pages_;
    QHash<int, widgets::TransparentLabel*> labels_;
};
