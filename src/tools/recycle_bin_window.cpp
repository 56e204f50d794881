/*
 * A window with one check box and one button that empties the trash through platform::trash(). The
 * check box chooses whether the question and progress appear.
 */
#include "tools/recycle_bin_window.h"

#include <QCheckBox>
#include <QPushButton>

#include "app/main_window.h"
#include "platform/trash.h"
#include "widgets/make_unit.h"

namespace {

// No question, no progress window, no sound.
constexpr int kSilent = platform::trash_flags::kNoConfirmation |
                        platform::trash_flags::kNoProgress | platform::trash_flags::kNoSound;

}  // namespace

RecycleBinWindow::RecycleBinWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("清空回收站"));
    setOuterSize(187, 203);

    showDialogsBox = widgets::makeUnit<QCheckBox>(this, "选择框1", {40, 40, 120, 24},
                                                  QStringLiteral("显示清空对话框"));

    emptyButton = widgets::makeUnit<QPushButton>(this, "按钮1", {40, 88, 104, 32},
                                                 QStringLiteral("清空回收站"));
    connect(emptyButton, &QPushButton::clicked, this, &RecycleBinWindow::onEmptyButtonClicked);
}

// Checked passes no flags, so the question and progress show; unchecked passes kSilent.
void RecycleBinWindow::onEmptyButtonClicked() {
    // The main window owns the question and the progress window.
    platform::trash().empty(MainWindow::instance(), showDialogsBox->isChecked() ? 0 : kSilent);
}
