#pragma once
// The multi-view reader: ten tabbed panes, each opening a text file of its own
// in its own font and colours. Modeless, owned by the main window; nothing of
// it is kept once it closes.

#include <QHash>

#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "widgets/form_window.h"

class QAction;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;

namespace widgets {
class TabPage;
}

class MultiReaderWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    static constexpr int kPaneCount = 10;

    explicit MultiReaderWindow(QWidget* owner = nullptr);

    QMenuBar* menuBar = nullptr;
    QWidget* clientArea = nullptr;       // below the menu bar
    QTabWidget* tabContainer = nullptr;  // 高级选择夹1
    platform::FileDialog openDialog;     // 通用对话框1, shared by the open commands
    platform::FontDialog fontDialog;     // 通用对话框2, shared by the font commands

    // Pane n (1 to 10): its edit box 编辑框n, or null.
    QPlainTextEdit* pane(int n) const;
    widgets::TabPage* page(int n) const;

    // A menu item by its caption, or null.
    QAction* menuItem(const QString& caption) const;

    // The open, font and colour commands of pane n; the forum command.
    void onOpenPaneMenuItem(int n);
    void onChangePaneFontMenuItem(int n);
    void onPaneColourMenuItem(int n);
    void onForumMenuItem();

private:
    void buildPanes();
    void buildMenus();

    QList<widgets::TabPage*> pages_;
    QList<QPlainTextEdit*> panes_;
    QHash<QString, QAction*> items_;
};
