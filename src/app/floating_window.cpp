/*
 * Makes a frameless, always-on-top tool window of 48 by 48 pixels, filled by one picture label
 * that both drags the window and opens its menu. A left press on the label records where the
 * pointer grabbed it, and moves with the left button held then follow the pointer. A right-button
 * release pops the menu up. Menu items reach the main window through MainWindow::instance() and do
 * nothing when there is none.
 */
#include "app/floating_window.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

#include "app/main_window.h"
#include "app/resources_access.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/menu_rows.h"
#include "widgets/transparent_label.h"

FloatingWindow::FloatingWindow(QWidget* owner)
    : FormWindow(owner, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint) {
    setFixedSize(48, 48);
    picture =
        widgets::makeUnit<widgets::TransparentLabel>(this, "图片框1", {0, 0, 48, 48}, QString());
    const QPixmap pixmap = app::resourcePixmap(QStringLiteral("floating.png"));
    picture->setPixmap(pixmap);
    // The picture's rounded corners are see-through.
    if (!pixmap.isNull() && pixmap.hasAlphaChannel()) setMask(pixmap.mask());
    picture->setScaledContents(true);
    picture->installEventFilter(this);
    connect(picture, &widgets::TransparentLabel::rightButtonUp, this,
            &FloatingWindow::onPictureRightButtonUp);

    menu = new QMenu(QStringLiteral("菜单"), this);
    menu->setObjectName(QStringLiteral("菜单"));
    using W = FloatingWindow;
    widgets::fillMenu<W>(menu, this,
                         {{QStringLiteral("打开主界面"), &W::onOpenMainWindowMenuItem},
                          {QStringLiteral("关于"), &W::onAboutMenuItem},
                          {QStringLiteral("退出悬窗"), &W::onExitFloatingMenuItem}});
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Near the top right of the available area: with an area 1920 wide from x 0, right() is
        // 1919, so x is 1831, and y is 120 below its top.
        move(area.right() - 48 - 40, area.top() + 120);
    }
}

void FloatingWindow::onPictureRightButtonUp(int, int) {
    // Shows at the platform's cursor position; the x, y the label passes are not used.
    menu->popup(platform::sys().cursorPosition());
}

void FloatingWindow::onOpenMainWindowMenuItem() {
    if (MainWindow* main = MainWindow::instance()) widgets::bringUp(main);
}

void FloatingWindow::onAboutMenuItem() {
    // Modal without owner, as from the tray menu.
    if (MainWindow* main = MainWindow::instance()) main->onTrayAboutMenuItem();
}

void FloatingWindow::onExitFloatingMenuItem() {
    closeWindow();
}

bool FloatingWindow::eventFilter(QObject* watched, QEvent* event) {
    // Left drags on the picture move the window.
    if (watched == picture &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        // The offset is taken from the frame's top left, the point move() places, so the spot that
        // was grabbed stays under the pointer.
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            dragOffset_ = global - frameGeometry().topLeft();
        else if (event->type() == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton))
            move(global - dragOffset_);
    }
    // Each event goes on to FormWindow's filter, whose answer is returned.
    return FormWindow::eventFilter(watched, event);
}
