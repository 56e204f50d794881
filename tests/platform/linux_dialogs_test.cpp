/*
 * Tests the Linux message box and the visual styles. A modal hook answers each box by button text,
 * so messageBox can be checked turning style bits into result codes. Each of the four visual
 * styles must also give the application palette a distinct colour.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/linux_platform.h"
#include "platform/visual_style.h"
#include "support/modal_driver.h"

namespace {

using namespace platform;

// Presses the button whose text starts with prefix on the next message box.
void pressOnNextBox(const QString& prefix, QStringList* shownButtons) {
    // The callback receives the QMessageBox. It records every button text before choosing, so the
    // caller can count the buttons shown.
    testing_support::whenModal<QMessageBox>([prefix, shownButtons](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) {
            *shownButtons << b->text();
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text().startsWith(prefix)) return b->click();
        // When no button text starts with prefix, the box is rejected.
        box->reject();
    });
}

// A style is button bits ORed with icon bits. Each case checks the returned code and how many
// buttons the box showed.
TEST(LinuxMessageBox, StyleCodesInResultCodesOut) {
    struct Case {
        int style;
        const char* press;  // button text prefix; "" = dismissed with Escape
        int result;
        int buttonCount;
    } const cases[] = {
        {mb::kYesNoCancel | mb::kIconQuestion, "是", mb::kResultYes, 3},
        {mb::kYesNoCancel | mb::kIconQuestion, "否", mb::kResultNo, 3},
        {mb::kYesNoCancel | mb::kIconQuestion, "取消", mb::kResultCancel, 3},
        {mb::kYesNoCancel | mb::kIconQuestion, "", mb::kResultCancel, 3},
        {mb::kYesNo | mb::kIconQuestion, "否", mb::kResultNo, 2},
        {mb::kIconInformation, "确定", mb::kResultOk, 1},
        {mb::kIconError, "确定", mb::kResultOk, 1},
    };
    LinuxDialogs dialogs;
    for (const Case& c : cases) {
        QStringList buttons;
        pressOnNextBox(QString::fromUtf8(c.press), &buttons);
        EXPECT_EQ(dialogs.messageBox(QStringLiteral("文本"), c.style, QStringLiteral("标题")),
                  c.result)
            << c.style << " " << c.press;
        EXPECT_EQ(buttons.size(), c.buttonCount) << c.style;
    }
}

TEST(VisualStyle, TheFourStylesLookDifferent) {
    QList<QRgb> buttons, highlights;
    // Styles 0 to 3 are applied in turn, and the button and highlight colours are collected from
    // the application palette.
    for (int style = 0; style <= 3; ++style) {
        applyVisualStyle(style);
        buttons << QApplication::palette().color(QPalette::Button).rgb();
        highlights << QApplication::palette().color(QPalette::Highlight).rgb();
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_TRUE(buttons[a] != buttons[b] || highlights[a] != highlights[b])
                << a << " " << b;
    // Style 1's highlight must carry more blue than red.
    const QColor blue = [] {
        applyVisualStyle(1);
        return QApplication::palette().color(QPalette::Highlight);
    }();
    EXPECT_GT(blue.blue(), blue.red());
}

}  // namespace
