#pragma once
// The main window: a borderless 780 x 633 window with its own title strip, the
// document editor and a status strip; its six menus appear only as pop-ups.
// This header is the index of the window's events; each handler is defined in
// the folder of the part of the program that owns it.

#include <QHash>
#include <QList>
#include <QPointer>

#include "platform/file_dialog.h"
#include "platform/font_dialog.h"
#include "widgets/form_window.h"
#include "widgets/menu_painter.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTimer;
class QSystemTrayIcon;

namespace widgets {
class PictureButton;
class TransparentLabel;
}  // namespace widgets

class MainWindow;

// One menu item and its handler, by the item's caption in the menu outline.
// Each folder wires its own items from one table of these.
struct MenuBinding {
    const char* caption;  // UTF-8
    void (MainWindow::*handler)();
    const char* shortcut = nullptr;  // also works while the menu is hidden
};

class MainWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* owner = nullptr);
    ~MainWindow() override;

    // The one main window of the run (null before it is built and after it is gone).
    static MainWindow* instance();

    void onCreated() override;

    // Units.
    QPlainTextEdit* documentEditor = nullptr;  // 编辑框1: the document
    QPlainTextEdit* infoViewer = nullptr;      // 编辑框3
    QLineEdit* documentPathBox = nullptr;      // 编辑框2: holds currentDocumentPath
    widgets::TransparentLabel* titleLabel = nullptr;
    widgets::PictureButton* titleIconButton = nullptr;
    widgets::PictureButton* fileToolButton = nullptr;
    widgets::PictureButton* editToolButton = nullptr;
    widgets::PictureButton* functionsToolButton = nullptr;
    widgets::PictureButton* toolsToolButton = nullptr;
    widgets::PictureButton* settingsToolButton = nullptr;
    widgets::PictureButton* minimiseButton = nullptr;
    widgets::PictureButton* closeButton = nullptr;
    widgets::TransparentLabel* clockLabel = nullptr;
    widgets::TransparentLabel* forumLabel = nullptr;
    widgets::TransparentLabel* communityLabel = nullptr;
    QTimer* clockTimer = nullptr;
    platform::FileDialog fileDialog;  // 通用对话框1
    platform::FontDialog fontDialog;  // 通用对话框2
    QSystemTrayIcon* trayIcon = nullptr;
    widgets::MenuPainter menuPainter;  // 超级菜单1

    // The six hidden top-level menus.
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* functionsMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* settingsMenu = nullptr;
    QMenu* trayMenu = nullptr;

    // A menu item or submenu by its caption in the window's definition.
    QAction* menuItem(const QString& caption) const;
    QMenu* submenu(const QString& caption) const;

    // Connects a menu item to its handler (and shortcut). A caption the menus do
    // not hold is a fault in a menu table: the program stops there, in every build.
    void bind(const MenuBinding& binding);

    // Caption of a menu item as shown (an "&" in it is shown, not an access key).
    void setMenuItemCaption(const QString& caption, const QString& text);
    QString menuItemCaption(const QString& caption) const;

    QString currentDocumentPath() const;
    void setCurrentDocumentPath(const QString& path);

    bool isAlwaysOnTop() const;
    void setAlwaysOnTop(bool on);

    // --- app: start-up (main_window.cpp) and title strip (title_strip.cpp)
    void onFileToolButtonClicked();
    void onEditToolButtonClicked();
    void onFunctionsToolButtonClicked();
    void onToolsToolButtonClicked();
    void onSettingsToolButtonClicked();
    void onMinimiseButtonClicked();
    void onClockTimerTick();
    void onForumLabelMouseDown(int x, int y);
    void onTrayEvent(int code);
    void onShowWindowMenuItem();
    void onShowFloatingWindowMenuItem();
    void onHideFloatingWindowMenuItem();

    // --- app: document commands and closing
    void onNewMenuItem();
    void onOpenMenuItem();
    void onSaveMenuItem();
    void onSaveAsMenuItem();
    void onHistoryMenuItem();
    void onClearHistoryMenuItem();
    void onPrintMenuItem();
    void restoreLastDocument();
    void onEditorContentChanged();
    void onCloseButtonClicked();
    void onExitMenuItem();
    void onTrayExitMenuItem();

    // --- editing
    void onEditorRightButtonDown(int x, int y);
    void onSelectAllMenuItem();
    void onCutMenuItem();
    void onCopyMenuItem();
    void onPasteMenuItem();
    void onFontMenuItem();
    void onClearMenuItem();
    void onFindMenuItem();
    void onLowerToUpperMenuItem();
    void onUpperToLowerMenuItem();
    void onSimplifiedToTraditionalMenuItem();
    void onTraditionalToSimplifiedMenuItem();
    void onSimplifiedToMartianMenuItem();
    void onMartianToSimplifiedMenuItem();
    void onEmoticonsMenuItem();

    // --- options
    void showFeedbackIfUnanswered();
    void applyStoredOptions();
    void onOptionsMenuItem();
    void onHelpMenuItem();
    void onUpdateLogMenuItem();
    void onCloseLogMenuItem();
    void onUpdateNoticeMenuItem();
    void onCloseUpdateNoticeMenuItem();
    void onTrayAboutMenuItem();
    void onAboutMenuItem();
    // appearance
    void onDefaultMenuColourMenuItem();
    void onMenuColourPresetMenuItem1();
    void onMenuColourPresetMenuItem2();
    void onMenuColourPresetMenuItem3();
    void onMenuColourPresetMenuItem4();
    void onMenuColourPresetMenuItem5();
    void onMenuColourPresetMenuItem6();
    void onCustomMenuColourMenuItem();
    void onInterfaceColourMenuItem();
    void onBackgroundColourMenuItem();
    void onScrollBarsMenuItem0();
    void onScrollBarsMenuItem1();
    void onScrollBarsMenuItem2();
    void onScrollBarsMenuItem3();
    void onBorderMenuItem0();
    void onBorderMenuItem1();
    void onBorderMenuItem2();
    void onBorderMenuItem3();
    void onBorderMenuItem4();
    void onBorderMenuItem5();
    void onTitleIconButtonClicked();

    // --- reader
    void onMultiReaderMenuItem();

    // --- calendar
    void onCalendarMenuItem();

    // --- screenshot
    void onScreenshotToolMenuItem();

    // --- media
    void onMp3PlayerMenuItem();
    void onVideoPlayerMenuItem();

    // --- tools
    void onShutdownMenuItem();
    void onRestartMenuItem();
    void onRunMenuItem();
    void onCalculatorMenuItem();
    void onMagnifierMenuItem();
    void onOpenCmdMenuItem();
    void onDiskCleanupMenuItem();
    void onDefragmenterMenuItem();
    void onSystemNotepadMenuItem();
    void onRegistryEditorMenuItem();
    void onGroupPolicyMenuItem();
    void onTaskManagerMenuItem();
    void onOpenBrowserMenuItem();
    void onQqChatMenuItem();
    void onEmptyRecycleBinMenuItem();
    void onOpenUrlMenuItem();
    void onSearchRelatedInfoMenuItem();
    void onSearchWordMeaningMenuItem();
    void onOnlineNavigationMenuItem();
    void onOnlineSearchMenuItem();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The close rule (closing.cpp): a modified document goes through the
    // save-changes window; true when nothing is left unsaved.
    bool mayClose();
    void buildUnits();
    void buildMenus();
    void wireUnits();
    void wireMenus();

    // The menu tables, one per folder, each defined in its folder.
    static QList<MenuBinding> appMenuTable();
    static QList<MenuBinding> editingMenuTable();
    static QList<MenuBinding> optionsMenuTable();
    static QList<MenuBinding> readerMenuTable();
    static QList<MenuBinding> calendarMenuTable();
    static QList<MenuBinding> screenshotMenuTable();
    static QList<MenuBinding> mediaMenuTable();
    static QList<MenuBinding> toolsMenuTable();

    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> submenus_;
};
