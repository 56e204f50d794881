#pragma once
#include <QLabel>

namespace widgets {

// A label without background of its own, reporting mouse buttons in its own
// coordinates. Its caption is its accessible name. A one-line caption wider than
// the label is drawn condensed to its width, so it is never cut.
class TransparentLabel : public QLabel {
    Q_OBJECT
public:
    explicit TransparentLabel(const QString& caption = {}, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setTextColour(const QColor& colour);
    QColor textColour() const;

signals:
    void leftButtonDown(int x, int y);
    void leftButtonUp(int x, int y);
    void rightButtonDown(int x, int y);
    void rightButtonUp(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace widgets
