/*
 * Styles the label as a link and turns a left press followed by a release inside its rect into
 * opening address_ through the platform shell.
 */
#include "widgets/hyperlink_label.h"

#include "platform/platform.h"

namespace widgets {

HyperlinkLabel::HyperlinkLabel(const QString& caption, const QString& address, QWidget* parent)
    : TransparentLabel(caption, parent), address_(address) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(address);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    connect(this, &TransparentLabel::leftButtonDown, this, [this] { pressed_ = true; });
    connect(this, &TransparentLabel::leftButtonUp, this, [this](int x, int y) {
        // A press that is dragged off the label before release opens nothing; pressed_ is reset
        // either way.
        const bool click = pressed_ && rect().contains(x, y);
        pressed_ = false;
        if (click) platform::shell().openAddress(address_);
    });
}

}  // namespace widgets
