#pragma once
#include <QPointer>
#include <QWidget>

class QTabWidget;

namespace widgets {

// A page of a tab container whose units are placed in the container's own
// coordinates (page captions included), as the window definitions give them.
// Units go on canvas(), which is kept at the container's top-left corner
// whatever height the style gives the captions; the page clips it.
class TabPage : public QWidget {
    Q_OBJECT
public:
    // Adds itself to the container as a page with the caption.
    TabPage(QTabWidget* container, const QString& caption);

    QWidget* canvas() const { return canvas_; }

    // The part of the canvas the page shows, in container coordinates.
    QRect visibleArea() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCanvas();

    QPointer<QTabWidget> container_;
    QWidget* canvas_ = nullptr;
};

}  // namespace widgets
