#pragma once
// Units built from their definition: name, place and the built-in pictures.
#include <QRect>
#include <QStringList>

class QFont;
class QPlainTextEdit;
class QWidget;
namespace widgets {
class PictureButton;
class TransparentLabel;
}  // namespace widgets

namespace app {

// A transparent label with black text.
widgets::TransparentLabel* makeLabel(QWidget* parent, const QString& name, QRect place,
                                     const QString& caption);
// A multi-line edit box with a sunken border, black text on white, in the font.
QPlainTextEdit* makeEditBox(QWidget* parent, const QString& name, QRect place, const QFont& font);
// A picture button showing the named built-in pictures for its states.
widgets::PictureButton* makePictureButton(QWidget* parent, const QString& name, QRect place,
                                          const QStringList& pictures);
// "stem_0.png" … "stem_{count-1}.png".
QStringList statePictures(const QString& stem, int count);

}  // namespace app
