#pragma once
// Base of every window of the program, and the rules for opening windows: modal
// without owner, modeless with or without owner, one window per class (opening
// an open one brings it up).

#include <QPointer>
#include <QWidget>

#include "formats/colour.h"
#include "widgets/background_picture.h"

class QMenuBar;

namespace widgets {

enum class Modality { Modal, Modeless };

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* owner = nullptr, Qt::WindowFlags flags = {});

    // The created event: runs inside the opening call, before the window shows.
    virtual void onCreated() {}

    // Framed windows are given by their outer size on the original platform
    // (frame and title bar included); the client area is 8 x 29 smaller.
    void setOuterSize(int width, int height);
    // The same for a window with a menu bar, once its menus are in it (its height
    // follows from them): the bar spans the top of the client area, and the area
    // below it, where the units are placed, is returned.
    QWidget* setOuterSize(int width, int height, QMenuBar* menuBar);

    // Closes the window for good (it is destroyed afterwards).
    void closeWindow() { close(); }

    void setBackgroundColour(formats::Colour colour);
    formats::Colour backgroundColour() const;

    // The bytes of a picture file drawn over the background colour (empty: none),
    // read back as set, and how it is laid out over the window.
    void setBackgroundPicture(const QByteArray& bytes);
    QByteArray backgroundPicture() const { return picture_.bytes(); }
    void setPictureLayout(PictureLayout layout);
    PictureLayout pictureLayout() const { return picture_.layout(); }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    BackgroundPicture picture_;
};

// Shows a window, modal (returns once it has closed) or modeless (returns at once).
void showWindow(FormWindow* window, Modality modality);

// Brings an open window up: restored from minimised, shown, raised, activated.
void bringUp(QWidget* window);

// The open window of a class, if any.
FormWindow* findOpen(const QMetaObject& type);
template <class W>
W* findOpen() {
    return static_cast<W*>(findOpen(W::staticMetaObject));
}

void registerOpen(FormWindow* window);

// Opens a window of class W: an open one is brought up (and returned), else a new
// one is built with the owner, its created handler runs and it is shown.
template <class W, class... Args>
W* openWindow(QWidget* owner, Modality modality, Args&&... args) {
    if (W* open = findOpen<W>()) {
        bringUp(open);
        return open;
    }
    W* window = new W(owner, std::forward<Args>(args)...);
    registerOpen(window);
    window->onCreated();
    QPointer<W> guard(window);
    showWindow(window, modality);
    return guard.data();
}

}  // namespace widgets
