/*
 * Builds the app's common units through makeUnit and then gives them their fixed looks: black
 * label text, a sunken white edit box, and a picture button whose pictures load from the built-in
 * resources.
 */
#include "app/unit_factory.h"

#include <QPlainTextEdit>

#include "app/resources_access.h"
#include "widgets/make_unit.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"

widgets::TransparentLabel* app::makeLabel(QWidget* parent, const QString& name, QRect place,
                                          const QString& caption) {
    auto* label = widgets::makeUnit<widgets::TransparentLabel>(parent, name, place, caption);
    label->setTextColour(Qt::black);
    return label;
}

QPlainTextEdit* app::makeEditBox(QWidget* parent, const QString& name, QRect place,
                                 const QFont& font) {
    auto* box = widgets::makeUnit<QPlainTextEdit>(parent, name, place);
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->setFont(font);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    return box;
}

widgets::PictureButton* app::makePictureButton(QWidget* parent, const QString& name, QRect place,
                                               const QStringList& pictures) {
    auto* button = widgets::makeUnit<widgets::PictureButton>(parent, name, place);
    QVector<QPixmap> pixmaps;
    // One pixmap per name, in list order, so the list's order is the order of the button's states.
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
