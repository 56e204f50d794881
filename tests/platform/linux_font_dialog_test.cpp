/*
 * Drives the Linux font dialog through its modal loop and checks the FontChoice it fills. Each
 * test queues a whenModal callback before calling showFontDialog, which blocks until the dialog
 * closes. The callback finds the QFontDialog inside the outer dialog, then sets or reads its font
 * and closes it. One test accepts both the font and the colour dialog; the other rejects and
 * expects the choice to be left as it was.
 */
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QPushButton>

#include "platform/linux_platform.h"
#include "support/modal_driver.h"

namespace {

using testing_support::whenModal;

// The font dialog itself (not the colour dialog that opens from it).
bool isFontDialog(QDialog* dialog) {
    return dialog->findChild<QFontDialog*>() != nullptr;
}

TEST(LinuxFontDialog, ConfirmedGivesFontAndColour) {
    platform::LinuxDialogs dialogs;
    platform::FontChoice choice;
    whenModal<QDialog>([](QDialog* dialog) {
        ASSERT_TRUE(isFontDialog(dialog));
        QFont font(QStringLiteral("Liberation Sans"));  // a face with a bold style
        font.setPointSize(12);
        font.setBold(true);
        font.setStrikeOut(true);
        dialog->findChild<QFontDialog*>()->setCurrentFont(font);
        // Queued before the button below is clicked, so it is waiting when the colour dialog opens
        // from that click.
        whenModal<QColorDialog>([dialog](QColorDialog* colours) {
            colours->setCurrentColor(QColor(0, 128, 255));
            colours->accept();
            // Back in the font dialog once the colour dialog has closed.
            whenModal<QDialog>([](QDialog* d) { d->accept(); });
        });
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("颜色...")) button->click();
    });
    ASSERT_TRUE(dialogs.showFontDialog(choice, nullptr));
    EXPECT_EQ(choice.font.face, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(choice.font.size, 12);
    EXPECT_EQ(choice.font.bold, 1);
    EXPECT_EQ(choice.font.italic, 0);
    EXPECT_EQ(choice.font.strikeout, 1);
    EXPECT_EQ(choice.colour, qRgb(0, 128, 255));
}

TEST(LinuxFontDialog, CancelledLeavesTheChoice) {
    platform::LinuxDialogs dialogs;
    platform::FontChoice choice;
    choice.font.size = 15;
    choice.colour = qRgb(1, 2, 3);
    whenModal<QDialog>([](QDialog* dialog) {
        // The dialog opens on the choice's size, 15; the change to 30 made here must be dropped by
        // the reject.
        QFont font = dialog->findChild<QFontDialog*>()->currentFont();
        EXPECT_EQ(font.pointSize(), 15);
        font.setPointSize(30);
        dialog->findChild<QFontDialog*>()->setCurrentFont(font);
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.showFontDialog(choice, nullptr));
    EXPECT_EQ(choice.font.size, 15);
    EXPECT_EQ(choice.colour, qRgb(1, 2, 3));
}

}  // namespace
