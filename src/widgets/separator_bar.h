#pragma once
#include <QWidget>

namespace widgets {

// A thin etched line: horizontal when wider than tall, else vertical. Used to
// draw grids and to divide a window; it takes no input.
class SeparatorBar : public QWidget {
    Q_OBJECT
public:
    explicit SeparatorBar(QWidget* parent = nullptr);

    Qt::Orientation orientation() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace widgets
