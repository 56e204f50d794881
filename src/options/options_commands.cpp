// The options window and the program's information: help, change log, update
// notice and the about window.
#include <QAction>
#include <QPlainTextEdit>

#include "app/main_window.h"
#include "options/about_window.h"
#include "options/info_texts.h"
#include "options/options_window.h"
#include "platform/platform.h"

void MainWindow::onOptionsMenuItem() {
    widgets::openWindow<OptionsWindow>(this, widgets::Modality::Modeless);
}

void MainWindow::onHelpMenuItem() {
    platform::dialogs().messageBox(options::helpText(), platform::mb::kIconInformation,
                                   QStringLiteral("软件帮助"));
}

namespace {

// One item of a show / close pair takes the other's place in the menu.
void swapItems(MainWindow& window, const QString& shown, const QString& hidden) {
    window.menuItem(shown)->setVisible(true);
    window.menuItem(hidden)->setVisible(false);
}

}  // namespace

// The viewer takes the editor's place; the document itself is left alone.
void MainWindow::onUpdateLogMenuItem() {
    swapItems(*this, QStringLiteral("关闭记录"), QStringLiteral("更新记录"));
    infoViewer->setPlainText(options::changeLog());
    documentEditor->hide();
    infoViewer->show();
}

void MainWindow::onCloseLogMenuItem() {
    infoViewer->hide();
    documentEditor->show();
    swapItems(*this, QStringLiteral("更新记录"), QStringLiteral("关闭记录"));
}

void MainWindow::onUpdateNoticeMenuItem() {
    documentEditor->hide();
    infoViewer->show();
    infoViewer->setPlainText(options::updateNotice());
    swapItems(*this, QStringLiteral("退出更新"), QStringLiteral("软件更新"));
}

void MainWindow::onCloseUpdateNoticeMenuItem() {
    documentEditor->show();
    infoViewer->hide();
    swapItems(*this, QStringLiteral("软件更新"), QStringLiteral("退出更新"));
}

void MainWindow::onTrayAboutMenuItem() {
    widgets::openWindow<AboutWindow>(nullptr, widgets::Modality::Modal);
}

void MainWindow::onAboutMenuItem() {
    widgets::openWindow<AboutWindow>(this, widgets::Modality::Modeless);
}
