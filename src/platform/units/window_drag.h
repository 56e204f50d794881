#pragma once
// Lets a window without a title bar be moved by dragging it with the left button.
#include <QObject>
#include <QPoint>

class QWidget;

namespace platform {

class WindowDrag : public QObject {
public:
    // Watches the window's own mouse presses (not those its units take).
    explicit WindowDrag(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint offset_;
    bool dragging_ = false;
};

}  // namespace platform
