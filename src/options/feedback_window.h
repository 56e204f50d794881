#pragma once
#include "widgets/form_window.h"

class QLineEdit;
class QPushButton;
namespace widgets {
class TransparentLabel;
}

// Asks once for suggestions; both buttons record that it was answered.
class FeedbackWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit FeedbackWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onSuggestButtonClicked();
    void onCloseButtonClicked();

    QLineEdit* markerBox = nullptr;  // 编辑框1, hidden
    widgets::TransparentLabel* messageLabel = nullptr;
    QPushButton* suggestButton = nullptr;
    QPushButton* closeButton = nullptr;
};
