#pragma once
#include "widgets/transparent_label.h"

namespace widgets {

// A link: its caption underlined in the link colour; a click (left button down
// and up on it) opens its address with the default handler.
class HyperlinkLabel : public TransparentLabel {
    Q_OBJECT
public:
    HyperlinkLabel(const QString& caption, const QString& address, QWidget* parent = nullptr);

    QString address() const { return address_; }

private:
    QString address_;
    bool pressed_ = false;
};

}  // namespace widgets
