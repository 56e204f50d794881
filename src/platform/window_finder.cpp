#include "platform/window_finder.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

namespace platform {
namespace {

const char kInnerPart[] = "tavelunInnerPart";

// True when the widget is one of the parts its holder is built from rather than a
// control of its own.
bool isInnerPart(const QWidget* w) {
    const QWidget* holder = w->parentWidget();
    if (!holder || w->isWindow()) return false;
    if (w->property(kInnerPart).toBool()) return true;
    // Qt names the parts it builds its widgets from: a scroll area's viewport and
    // scroll-bar containers, a spin box's edit line, a tab container's tab bar
    // and page stack.
    if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(holder))
        if (w == area->viewport() || w == area->cornerWidget()) return true;
    // The scroll bars in a scroll area's containers, the pages of a tab container.
    const QString holderName = holder->objectName();
    if (holderName == QLatin1String("qt_scrollarea_hcontainer") ||
        holderName == QLatin1String("qt_scrollarea_vcontainer") ||
        holderName == QLatin1String("qt_tabwidget_stackedwidget"))
        return true;
    // The buttons of a line edit or a tab bar, the edit line of a combo box.
    return qobject_cast<const QLineEdit*>(holder) || qobject_cast<const QTabBar*>(holder) ||
           qobject_cast<const QAbstractSpinBox*>(holder) || qobject_cast<const QComboBox*>(holder);
}

}  // namespace

void markInnerPart(QWidget* part) {
    part->setProperty(kInnerPart, true);
}

QWidget* ownControlAt(QPoint screenPoint) {
    QWidget* control = QApplication::widgetAt(screenPoint);
    while (control && isInnerPart(control)) control = control->parentWidget();
    return control;
}

}  // namespace platform
