/*
 * Top-level windows that delete themselves when closed, take their size as the outer window size
 * and can paint a background picture. A process-wide registry keyed by window class keeps at most
 * one open window per class: registerOpen adds it, findOpen looks it up and closeEvent removes it.
 * showWindow shows a window modelessly, or runs a local event loop until the window closes or is
 * destroyed.
 */
#include "platform/form_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

namespace platform {
namespace {
// QPointer turns null when its window is deleted, so an entry whose window was deleted without a
// close event reads as not open.
QHash<const QMetaObject*, QPointer<FormWindow>>& openWindows() {
    static QHash<const QMetaObject*, QPointer<FormWindow>> windows;
    return windows;
}
}  // namespace

// Qt::Window keeps it top-level even with an owner; after a close the widget deletes itself, so a
// held pointer is only good until then.
FormWindow::FormWindow(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags | Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void FormWindow::setOuterSize(int width, int height) {
    // Frame and title bar are taken off, 8 px across and 29 px down: an outer 400x300 gives a
    // fixed 392x271 client area.
    setFixedSize(width - 8, height - 29);
}

QWidget* FormWindow::setOuterSize(int width, int height, QMenuBar* menuBar) {
    setOuterSize(width, height);
    const int barHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, this->width(), barHeight);
    auto* area = new QWidget(this);
    // With a 392x271 client area and a 22 px bar, the content area starts at y 22 and is 392x249.
    area->setGeometry(0, barHeight, this->width(), this->height() - barHeight);
    return area;
}

void FormWindow::setBackgroundColour(Colour colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
    setAutoFillBackground(true);
}

Colour FormWindow::backgroundColour() const {
    return toColour(palette().color(QPalette::Window));
}

void FormWindow::setBackgroundPicture(const QByteArray& bytes) {
    picture_.setBytes(bytes);
    update();
}

void FormWindow::setPictureLayout(PictureLayout layout) {
    if (layout == picture_.layout()) return;
    picture_.setLayout(layout);
    if (!picture_.bytes().isEmpty()) update();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    if (picture_.bytes().isEmpty()) return QWidget::paintEvent(event);
    QPainter painter(this);
    picture_.paint(painter, size());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!event->isAccepted()) return;
    auto& windows = openWindows();
    auto it = windows.find(metaObject());
    // Only this very window is unregistered, so closing a window another one of its class replaced
    // leaves the newer entry.
    if (it != windows.end() && it.value() == this) windows.erase(it);
    emit closed();
}

void showWindow(FormWindow* window, Modality modality) {
    if (modality == Modality::Modeless) {
        window->show();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    if (!window->parentWidget()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    QEventLoop loop;
    QObject::connect(window, &FormWindow::closed, &loop, &QEventLoop::quit);
    // destroyed also ends the loop when the window is deleted without a close event.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec(QEventLoop::DialogExec);
}

void bringUp(QWidget* window) {
    if (!window) return;
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

FormWindow* findOpen(const QMetaObject& type) {
    auto& windows = openWindows();
    auto it = windows.find(&type);
    if (it == windows.end() || it.value().isNull()) return nullptr;
    return it.value().data();
}

void registerOpen(FormWindow* window) {
    // A second window of the same class replaces the first in the registry.
    openWindows().insert(window->metaObject(), window);
}

}  // namespace platform
