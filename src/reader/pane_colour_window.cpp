/*
 * A modal window that recolours one reader pane's background live as its picker changes, opened
 * per pane from the reader's colour commands.
 */
#include "reader/pane_colour_window.h"

#include <QPlainTextEdit>

#include "app/unit_factory.h"
#include "reader/multi_reader_window.h"
#include "widgets/colour_picker.h"
#include "widgets/edit_box_modes.h"
#include "widgets/make_unit.h"

PaneColourWindow::PaneColourWindow(QWidget* owner, QPlainTextEdit* pane, int paneNumber)
    : FormWindow(owner), pane_(pane), paneNumber_(paneNumber) {
    setWindowTitle(QStringLiteral("多面阅读背景颜色选择"));
    setOuterSize(229, 211);
    promptLabel = app::makeLabel(this, QStringLiteral("透明标签1"), {0, 8, 232, 24},
                                 QStringLiteral("请在此选择多面阅读的背景颜色："));
    picker = widgets::makeUnit<widgets::ColourPicker>(this, "颜色选择器1", {0, 32, 224, 112});
    picker->setColour(kStartColour);
    adviceLabel = app::makeLabel(this, QStringLiteral("透明标签2"), {8, 144, 232, 32},
                                 QStringLiteral("请勿选择与字体颜色相冲的背景颜色！"));
    // Connected after the start colour is set, so opening the window leaves the pane's colour as
    // it was.
    connect(picker, &widgets::ColourPicker::colourChanged, this,
            &PaneColourWindow::onColourChanged);
}

void PaneColourWindow::onColourChanged() {
    // The pane is held through a QPointer, so once its edit box is destroyed a picked colour
    // changes nothing.
    if (!pane_) return;
    widgets::setBackgroundColour(pane_, picker->colour());
}

void MultiReaderWindow::onPaneColourMenuItem(int n) {
    if (QPlainTextEdit* box = pane(n))
        widgets::openWindow<PaneColourWindow>(nullptr, widgets::Modality::Modal, box, n);
}
