#pragma once
// Lets a window without a title bar be moved by dragging it with the left button.
#include <QObject>
#include <QPoint>

class QWidget;

namespace widgets {

class WindowDrag : public QObject {
public:
    // Watches the window's own mouse presses (not those its units take), in its
    // top band of that height only, or anywhere when it is 0.
    explicit WindowDrag(QWidget* window, int bandHeight = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    int bandHeight_;
    QPoint offset_;
    bool dragging_ = false;
};

}  // namespace widgets
