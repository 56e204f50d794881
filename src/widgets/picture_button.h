#pragma once
#include <QAbstractButton>
#include <QPixmap>
#include <QVector>

namespace widgets {

// A button drawn with pictures for its states: normal, hover, pressed (missing
// states fall back to the previous one). Its tooltip is its accessible name.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QVector<QPixmap>& pictures);
    void setToolTipText(const QString& tip);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QVector<QPixmap> pictures_;
    bool hovered_ = false;
};

}  // namespace widgets
