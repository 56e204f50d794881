#pragma once
#include <QObject>

namespace widgets {

// Reports the right mouse button going down over a widget that has no such
// event of its own (an edit box's viewport), in that widget's coordinates. The
// event still reaches the widget.
class ButtonDownWatch : public QObject {
    Q_OBJECT
public:
    explicit ButtonDownWatch(QWidget* watched);

signals:
    void rightButtonDown(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace widgets
