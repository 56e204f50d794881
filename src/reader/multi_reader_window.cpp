/*
 * Builds the reader window: a menu bar whose open, background and font commands are generated per
 * pane, and a tab container holding one wrapping edit box per page. Panes and pages are kept in
 * lists indexed from zero while commands take pane numbers from one, so pane and page translate
 * and give null outside 1 to 10. The open and font commands share one file dialog and one font
 * dialog.
 */
#include "reader/multi_reader_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/document_commands.h"
#include "app/document_load.h"
#include "app/program_info.h"
#include "app/unit_factory.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/menu_rows.h"
#include "widgets/tab_page.h"

namespace {

const QRect kContainerRect(0, 0, 642, 360);
const QRect kPaneRect(0, 24, 640, 336);  // in the container's coordinates

// "一" … "十": pane n's numeral in its captions.
QString numeral(int n) {
    // Indexed by n - 1, so n must lie between 1 and 10.
    static const char16_t kNumerals[] = u"一二三四五六七八九十";
    return QString(QChar(kNumerals[n - 1]));
}

QString pageCaption(int n) {
    return QStringLiteral("第%1面").arg(numeral(n));
}

QFont paneFont() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(21);
    font.setWeight(QFont::Normal);
    return font;
}

QPlainTextEdit* makePane(QWidget* parent, int n) {
    QPlainTextEdit* box =
        app::makeEditBox(parent, QStringLiteral("编辑框%1").arg(n), kPaneRect, paneFont());
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With no horizontal bar, lines wrap at the box's width.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return box;
}

// Ctrl+1 … Ctrl+9, Ctrl+0 open panes 1 to 10.
QKeySequence openShortcut(int n) {
    // n % 10 maps pane 10 to Key_0; panes 1 to 9 map to their own digit keys.
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + n % 10));
}

}  // namespace

MultiReaderWindow::MultiReaderWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("多面阅读"));
    // The menu bar must exist before setOuterSize, which places the client area below it, and
    // buildPanes needs that client area.
    buildMenus();
    clientArea = setOuterSize(649, 412, menuBar);
    buildPanes();
}

void MultiReaderWindow::buildPanes() {
    tabContainer = widgets::makeUnit<QTabWidget>(clientArea, "高级选择夹1", kContainerRect);
    QFont captionFont(QStringLiteral("宋体"));
    captionFont.setPixelSize(12);
    captionFont.setWeight(QFont::Normal);
    tabContainer->tabBar()->setFont(captionFont);
    for (int n = 1; n <= kPaneCount; ++n) {
        auto* page = new widgets::TabPage(tabContainer, pageCaption(n));
        pages_.append(page);
        // Each pane lives on its page's canvas; appending in order keeps pane n at index n - 1.
        panes_.append(makePane(page->canvas(), n));
    }
}

void MultiReaderWindow::buildMenus() {
    menuBar = new QMenuBar(this);
    using W = MultiReaderWindow;
    std::vector<widgets::MenuRow<W>> openers, colours, fonts;
    for (int n = 1; n <= kPaneCount; ++n) {
        // Each lambda captures n by value, so every row calls its own pane's command.
        openers.push_back({QStringLiteral("打开第%1面").arg(numeral(n)),
                           [n](W& w) { w.onOpenPaneMenuItem(n); }, openShortcut(n)});
        colours.push_back({QStringLiteral("%1设置").arg(pageCaption(n)),
                           [n](W& w) { w.onPaneColourMenuItem(n); }});
        fonts.push_back({QStringLiteral("更改%1").arg(pageCaption(n)),
                         [n](W& w) { w.onChangePaneFontMenuItem(n); }});
    }
    // The returned captions-to-actions map is what menuItem looks up.
    items_ = widgets::fillMenuBar<W>(
        menuBar, this,
        {{QStringLiteral("打开"), openers},
         {QStringLiteral("页面调整"),
          {{QStringLiteral("背景颜色"), colours}, {QStringLiteral("字体"), fonts}}},
         {QStringLiteral("访问网站"), {{QStringLiteral("Pellora技術社區"), &W::onForumMenuItem}}}});
}

QPlainTextEdit* MultiReaderWindow::pane(int n) const {
    // QList::value gives null for an index out of range, such as pane 0 or 11.
    return panes_.value(n - 1);
}

widgets::TabPage* MultiReaderWindow::page(int n) const {
    return pages_.value(n - 1);
}

QAction* MultiReaderWindow::menuItem(const QString& caption) const {
    return items_.value(caption);
}

void MultiReaderWindow::onOpenPaneMenuItem(int n) {
    QPlainTextEdit* box = pane(n);
    if (!box) return;
    openDialog.settings.kind = platform::FileDialogKind::Open;
    openDialog.settings.filter = kTextFileFilter;
    openDialog.settings.title = QStringLiteral("打开");
    // Only a confirmed choice is loaded; a file that cannot be read leaves the pane.
    if (app::document::refuseWhileFilling(box) || !openDialog.show(this)) return;
    app::openDocumentFile(box, openDialog.fileName());
}

void MultiReaderWindow::onChangePaneFontMenuItem(int n) {
    QPlainTextEdit* box = pane(n);
    if (!box || app::document::refuseWhileFilling(box) || !fontDialog.show(this)) return;
    platform::applyFontChoice(box, fontDialog.choice);
}

void MultiReaderWindow::onForumMenuItem() {
    platform::shell().openAddress(forumAddress);
}
