#include "app/unit_factory.h"

#include <QPlainTextEdit>

#include "app/resources_access.h"
#include "platform/units/make_unit.h"
#include "platform/units/picture_button.h"
#include "platform/units/transparent_label.h"

platform::TransparentLabel* app::makeLabel(QWidget* parent, const QString& name, QRect place,
                                           const QString& caption) {
    auto* label = platform::makeUnit<platform::TransparentLabel>(parent, name, place, caption);
    label->setTextColour(Qt::black);
    return label;
}

QPlainTextEdit* app::makeEditBox(QWidget* parent, const QString& name, QRect place,
                                 const QFont& font) {
    auto* box = platform::makeUnit<QPlainTextEdit>(parent, name, place);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setFont(font);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    return box;
}

platform::PictureButton* app::makePictureButton(QWidget* parent, const QString& name, QRect place,
                                                const QStringList& pictures) {
    auto* button = platform::makeUnit<platform::PictureButton>(parent, name, place);
    QVector<QPixmap> pixmaps;
    for (const QString& picture : pictures) pixmaps << app::resourcePixmap(picture);
    button->setPictures(pixmaps);
    return button;
}

QStringList app::statePictures(const QString& stem, int count) {
    QStringList names;
    for (int state = 0; state < count; ++state)
        names << QStringLiteral("%1_%2.png").arg(stem).arg(state);
    return names;
}
