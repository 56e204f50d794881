/*
 * Serves as the base for the program's windows: an owned window becomes a transient dialog kept
 * above its owner, and any window can take a fixed size from outer dimensions and a background
 * colour or picture. showWindow shows a window either modelessly or modally through a nested event
 * loop. A per-class table lets findOpen return the window that registerOpen last recorded, until
 * closeEvent drops it.
 */
#include "widgets/form_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/window_owner.h"
#include "widgets/window_state.h"

namespace widgets {
namespace {
// One entry per window class; the QPointer turns null once its window is deleted.
QHash<const QMetaObject*, QPointer<FormWindow>>& openWindows() {
    static QHash<const QMetaObject*, QPointer<FormWindow>> windows;
    return windows;
}

// An owned window is of a transient kind: the window manager keeps it above its
// owner, which a plain top-level window is not. A framed one keeps the buttons of
// an ordinary window.
Qt::WindowFlags windowFlagsFor(QWidget* owner, Qt::WindowFlags flags) {
    // With no owner, or with a window type already given, the window is simply top-level.
    if (!owner || (flags & Qt::WindowType_Mask) != Qt::Widget) return flags | Qt::Window;
    if (!(flags & Qt::FramelessWindowHint))
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
    return flags | Qt::Dialog;
}

const QString kOwnerWatchName = QStringLiteral("widgets::ownerWatch");

// The window manager knows the owner by its native window, which Qt makes anew on
// some changes (always on top); shown again, the owner is named anew to the
// windows it owns, once it is up.
class OwnerWatch : public QObject {
public:
    explicit OwnerWatch(QWidget* owner) : QObject(owner), owner_(owner) {
        setObjectName(kOwnerWatchName);
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The zero-delay timer runs after the show has been handled, once the native window
        // exists; returning false lets the event go on.
        if (watched == owner_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { nameOwnerToOwnedWindows(); });
        return false;
    }

private:
    void nameOwnerToOwnedWindows() {
        // Only owned windows that are visible, not minimised and not plain top-level are named.
        for (FormWindow* owned : owner_->findChildren<FormWindow*>(Qt::FindDirectChildrenOnly))
            if (owned->isWindow() && owned->isVisible() && !owned->isMinimized() &&
                owned->windowType() != Qt::Window)
                platform::nameOwner(owned->windowHandle(), owner_->windowHandle());
    }

    QWidget* owner_;
};

void watchOwner(QWidget* owner) {
    // The object name marks the single watch per owner, so repeated modeless shows add no more.
    if (!owner->findChild<QObject*>(kOwnerWatchName, Qt::FindDirectChildrenOnly))
        new OwnerWatch(owner);
}

}  // namespace

FormWindow::FormWindow(QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, windowFlagsFor(owner, flags)) {
    // Closing deletes the window, which nulls its table entry and lets a modal loop end on
    // destroyed.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FormWindow::setOuterSize(int width, int height) {
    // The fixed size is the outer size less 8 in width and 29 in height: 400×300 gives 392×271.
    setFixedSize(width - 8, height - 29);
}

QWidget* FormWindow::setOuterSize(int width, int height, QMenuBar* menuBar) {
    setOuterSize(width, height);
    const int barHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, this->width(), barHeight);
    auto* area = new QWidget(this);
    // The bar spans the top at its hinted height and the returned area fills the rest, e.g.
    // 392×249 at y 22 under a 22-pixel bar.
    area->setGeometry(0, barHeight, this->width(), this->height() - barHeight);
    return area;
}

void FormWindow::setBackgroundColour(formats::Colour colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, formats::toQColor(colour));
    setPalette(p);
    // Without auto-fill the palette colour would not be painted behind the children.
    setAutoFillBackground(true);
}

formats::Colour FormWindow::backgroundColour() const {
    return formats::toColour(palette().color(QPalette::Window));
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
    // A close that ends up ignored leaves the window registered and emits nothing.
    if (!event->isAccepted()) return;
    auto& windows = openWindows();
    auto it = windows.find(metaObject());
    // Only an entry still pointing at this window is removed, so a newer window of the same class
    // stays findable.
    if (it != windows.end() && it.value() == this) windows.erase(it);
    emit closed();
}

void showWindow(FormWindow* window, Modality modality) {
    if (modality == Modality::Modeless) {
        if (QWidget* owner = window->parentWidget()) watchOwner(owner);
        window->show();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    // Without an owner: centred on the screen, unless the window placed itself.
    if (!window->parentWidget() && !window->testAttribute(Qt::WA_Moved)) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - window->rect().center());
    }
    QEventLoop loop;
    QObject::connect(window, &FormWindow::closed, &loop, &QEventLoop::quit);
    // destroyed also ends the loop, for a window deleted without a close event.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    loop.exec(QEventLoop::DialogExec);
}

void bringUp(QWidget* window) {
    if (!window) return;
    // Back from minimised through the one routine, which names its owner again.
    if (window->isMinimized()) setDisplayState(window, WindowState::Normal);
    window->show();
    window->raise();
    window->activateWindow();
}

FormWindow* findOpen(const QMetaObject& type) {
    auto& windows = openWindows();
    auto it = windows.find(&type);
    // Null when no window of the type was registered or it has since been deleted.
    if (it == windows.end() || it.value().isNull()) return nullptr;
    return it.value().data();
}

void registerOpen(FormWindow* window) {
    // A later window of the same class replaces the earlier entry.
    openWindows().insert(window->metaObject(), window);
}

}  // namespace widgets
