#pragma once
// Twenty links to the home pages of well-known sites, in one group box.
// Modeless, owned by the main window.

#include <QList>

#include "widgets/form_window.h"

class QGroupBox;
namespace widgets {
class HyperlinkLabel;
}

class NavigatorWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit NavigatorWindow(QWidget* owner = nullptr);

    QGroupBox* group = nullptr;  // 分组框1
    // 超级链接框N is link(N), 1 to 20.
    widgets::HyperlinkLabel* link(int number) const { return links_.value(number - 1); }

private:
    QList<widgets::HyperlinkLabel*> links_;
};
