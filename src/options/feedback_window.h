#pragma once
#include "platform/form_window.h"

class QLineEdit;
class QPushButton;
namespace platform {
class TransparentLabel;
}

// Asks once for suggestions; both buttons record that it was answered.
class FeedbackWindow : public platform::FormWindow {
    Q_OBJECT
public:
    explicit FeedbackWindow(QWidget* owner = nullptr);

    void onCreated() override;
    void onSuggestButtonClicked();
    void onCloseButtonClicked();

    QLineEdit* markerBox = nullptr;  // 编辑框1, hidden
    platform::TransparentLabel* messageLabel = nullptr;
    QPushButton* suggestButton = nullptr;
    QPushButton* closeButton = nullptr;
};
