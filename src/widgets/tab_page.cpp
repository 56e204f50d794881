/*
 * Keeps a canvas under each tab page placed so that canvas coordinates equal the container's;
 * resizes, shows and the page stack's moves all re-run placeCanvas.
 */
#include "widgets/tab_page.h"

#include <QEvent>
#include <QTabWidget>

#include "platform/window_finder.h"

namespace widgets {

TabPage::TabPage(QTabWidget* container, const QString& caption)
    : container_(container), canvas_(new QWidget(this)) {
    canvas_->setObjectName(QStringLiteral("canvas"));
    platform::markInnerPart(canvas_);
    container->addTab(this, caption);
    // The pages' stack moves when the caption strip changes height.
    if (parentWidget()) parentWidget()->installEventFilter(this);
    placeCanvas();
}

QRect TabPage::visibleArea() const {
    return QRect(-canvas_->pos(), size());
}

void TabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCanvas();
}

void TabPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeCanvas();
}

bool TabPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Move) placeCanvas();
    return QWidget::eventFilter(watched, event);
}

void TabPage::placeCanvas() {
    if (!container_) return;
    // A page at (2, 24) in the container gets a canvas at (-2, -24) with the container's size, and
    // visibleArea() then reads (2, 24) with the page's size.
    canvas_->setGeometry(QRect(-mapTo(container_, QPoint(0, 0)), container_->size()));
}

}  // namespace widgets
