/*
 * Builds the palette window from the emoticon tables: a tab widget with one page per table page,
 * the separator bars on each page's canvas, and one transparent label per emoticon sized from its
 * grid cell. A label's left-button press reaches onEmoticonLabelMouseDown with its label number,
 * which finds the label in labels_ and adds its current caption to the main window's document.
 */
#include "editing/emoticon_window.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/add_text.h"
#include "app/main_window.h"
#include "editing/emoticon_table.h"
#include "widgets/make_unit.h"
#include "widgets/separator_bar.h"
#include "widgets/tab_page.h"
#include "widgets/transparent_label.h"

namespace {

// The label fills its cell; a caption wider than the cell widens the label on
// both sides so that none of it is cut off.
QRect labelRect(const QRect& cell, int captionWidth) {
    // Example: a 54-wide cell and a 61-wide caption give extra 7; the left edge moves out 4 and
    // the right 3, so the label is 61 wide. An odd extra puts the spare pixel on the left.
    if (captionWidth <= cell.width()) return cell;
    const int extra = captionWidth - cell.width();
    return cell.adjusted(-(extra + 1) / 2, 0, extra / 2, 0);
}

}  // namespace

EmoticonWindow::EmoticonWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("字符表情"));
    setOuterSize(584, 333);
    move(50, 50);

    tabContainer =
        widgets::makeUnit<QTabWidget>(this, "高级选择夹1", editing::emoticons::kContainerRect);
    QFont captionFont(QStringLiteral("宋体"));
    captionFont.setPixelSize(12);
    captionFont.setWeight(QFont::Normal);
    tabContainer->tabBar()->setFont(captionFont);
    for (int i = 0; i < editing::emoticons::kPageCount; ++i)
        pages_.append(new widgets::TabPage(tabContainer, editing::emoticons::pageCaption(i)));

    const editing::emoticons::Separator* bars = editing::emoticons::separatorTable();
    for (int i = 0; i < editing::emoticons::kSeparatorCount; ++i) {
        widgets::makeUnit<widgets::SeparatorBar>(pages_[bars[i].page]->canvas(),
                                                 QStringLiteral("分隔条%1").arg(bars[i].number),
                                                 bars[i].rect());
    }

    const editing::emoticons::Emoticon* table = editing::emoticons::emoticonTable();
    for (int i = 0; i < editing::emoticons::kEmoticonCount; ++i) {
        const editing::emoticons::Emoticon& e = table[i];
        auto* label = new widgets::TransparentLabel(e.caption(), pages_[e.page]->canvas());
        label->setObjectName(QStringLiteral("透明标签%1").arg(e.label));
        label->setAlignment(Qt::AlignCenter);
        // The caption width comes from the label's own font metrics, so it matches the font the
        // label draws with.
        label->setGeometry(labelRect(editing::emoticons::cellRect(e.page, e.row, e.column),
                                     label->fontMetrics().horizontalAdvance(label->caption())));
        const int number = e.label;
        // The lambda captures the label number, since the signal reports only the press position.
        connect(label, &widgets::TransparentLabel::leftButtonDown, this,
                [this, number](int x, int y) { onEmoticonLabelMouseDown(number, x, y); });
        labels_.insert(number, label);
    }
}

widgets::TabPage* EmoticonWindow::page(int index) const {
    return pages_.value(index);
}

widgets::TransparentLabel* EmoticonWindow::label(int number) const {
    return labels_.value(number);
}

void EmoticonWindow::onEmoticonLabelMouseDown(int number, int, int) {
    const widgets::TransparentLabel* pressed = label(number);
    MainWindow* main = MainWindow::instance();
    // A number with no label, or no main window instance, adds nothing.
    if (!pressed || !main) return;
    app::document::addText(main->documentEditor, pressed->caption());
}
