#pragma once
// The emoticon palette: two tab pages of emoticons in grids; pressing one adds
// its text to the document. Modeless, owned by the main window.

#include <QHash>

#include "platform/form_window.h"

class QTabWidget;

namespace platform {
class TabPage;
class TransparentLabel;
}  // namespace platform

class EmoticonWindow : public platform::FormWindow {
    Q_OBJECT
public:
    explicit EmoticonWindow(QWidget* owner = nullptr);

    QTabWidget* tabContainer = nullptr;  // 高级选择夹1

    platform::TabPage* page(int index) const;
    // Label 透明标签N, or null.
    platform::TransparentLabel* label(int number) const;

    // Left button down on label N: its caption at that moment goes into the
    // document at the caret. x and y are not used.
    void onEmoticonLabelMouseDown(int number, int x, int y);

private:
    QList<platform::TabPage*> pages_;
    QHash<int, platform::TransparentLabel*> labels_;
};
