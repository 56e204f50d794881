// The font dialog: the toolkit's font chooser with a colour button beneath it,
// confirmed or cancelled as one dialog.
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/linux_platform.h"

namespace platform {

namespace {

// A 32x16 swatch filled with the colour becomes the button's icon.
void showColour(QPushButton* button, const QColor& colour) {
    QPixmap swatch(32, 16);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

}  // namespace

// The toolkit's font chooser is embedded as a plain child widget without its own buttons, so the
// outer dialog's OK and Cancel confirm font and colour together; choice changes only on OK.
bool LinuxDialogs::showFontDialog(FontChoice& choice, QWidget* owner) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("字体"));
    auto* fonts = new QFontDialog(formats::toQFont(choice.font), &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOption(QFontDialog::NoButtons);

    QColor colour = QColor::fromRgb(choice.colour);
    auto* colourButton = new QPushButton(QStringLiteral("颜色..."), &dialog);
    showColour(colourButton, colour);
    // The lambda captures colour and the button by reference; it can only run while exec is
    // running, when both are alive.
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(colour, &dialog, QStringLiteral("颜色"));
        // An invalid colour means the colour dialog was cancelled, so the previous colour stays.
        if (!picked.isValid()) return;
        colour = picked;
        showColour(colourButton, colour);
    });

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("颜色："), &dialog));
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted) return false;
    // The font is read from the embedded chooser only after acceptance, converted back to a
    // record.
    choice.font = formats::fontRecordOf(fonts->currentFont());
    choice.colour = colour.rgb();
    return true;
}

}  // namespace platform
