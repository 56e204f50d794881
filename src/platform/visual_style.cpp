/*
 * Switches the whole program to the Fusion style and sets one application-wide palette, either the
 * style's standard one or a tinted one built by themed.
 */
#include "platform/visual_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace platform {
namespace {

// Starts from the style's standard palette and replaces only the window, button and highlight
// roles, deriving the bevel shades from the button colour; darker(130) divides the colour's
// brightness by 1.3, so a button value of 245 gives a Mid value of about 188.
QPalette themed(const QColor& window, const QColor& button, const QColor& highlight) {
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Mid, button.darker(130));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Light, button.lighter(130));
    return p;
}

}  // namespace

void applyVisualStyle(int style) {
    // Without a widget application there is no style or palette to set.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    switch (style) {
        case 1:  // blue
            QApplication::setPalette(themed(QColor(0xEC, 0xE9, 0xD8), QColor(0xC3, 0xD7, 0xF5),
                                            QColor(0x31, 0x6A, 0xC5)));
            break;
        case 2:  // green (olive)
            QApplication::setPalette(themed(QColor(0xEE, 0xEC, 0xDD), QColor(0xD4, 0xDC, 0xAE),
                                            QColor(0x93, 0xA0, 0x70)));
            break;
        case 3:  // silver
            QApplication::setPalette(themed(QColor(0xEE, 0xEE, 0xF2), QColor(0xDC, 0xDC, 0xE4),
                                            QColor(0xB2, 0xB4, 0xBF)));
            break;
        default:  // none: the plain style of the toolkit
            QApplication::setPalette(QApplication::style()->standardPalette());
            break;
    }
}

}  // namespace platform
