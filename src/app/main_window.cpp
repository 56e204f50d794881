/*
 * Builds the main window: a frameless window fixed at 780 by 633, with a title strip of buttons
 * along the top, a document editor and a hidden info viewer in the same place below it, and a row
 * of labels at the bottom. The constructor makes every unit before the menus and the wiring that
 * connect to them. onCreated later runs start-up in order: splash, tray icon, floating window,
 * then the last document, feedback and stored options. A file-scope QPointer makes the window
 * reachable through instance(). Closes the window manager asks for go through mayClose first.
 */
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

#include "app/floating_window.h"
#include "app/program_info.h"
#include "app/resources_access.h"
#include "app/splash_window.h"
#include "app/unit_factory.h"
#include "platform/platform.h"
#include "widgets/button_down_watch.h"
#include "widgets/make_unit.h"
#include "widgets/picture_button.h"
#include "widgets/transparent_label.h"
#include "widgets/window_drag.h"

namespace {

// Set by the constructor. Being a QPointer, it reads null once the window is destroyed, so callers
// of instance() test it, as FloatingWindow does.
QPointer<MainWindow> g_mainWindow;

// The strip's height: the drag handler watches this band, and the editors start right under it.
constexpr int kTitleStripHeight = 24;

QFont editorFont() {
    QFont font(QStringLiteral("宋体-PUA"));
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    return font;
}

// 24 + 584 ends the editors at y 608, where the bottom row of labels begins.
const QRect kEditorRect(0, kTitleStripHeight, 780, 584);

// A title-strip button: its own arrow pointer and a tooltip.
widgets::PictureButton* makeStripButton(QWidget* parent, const QString& name, QRect place,
                                        const QStringList& pictures, const QString& tip = {}) {
    auto* button = app::makePictureButton(parent, name, place, pictures);
    if (!tip.isEmpty()) button->setToolTipText(tip);
    // Strip buttons show the arrow, while the rest of the window shows the pen pointer set in the
    // constructor.
    button->setCursor(app::arrowPointer());
    return button;
}

}  // namespace

MainWindow::MainWindow(QWidget* owner) : FormWindow(owner, Qt::FramelessWindowHint) {
    g_mainWindow = this;
    setAttribute(Qt::WA_DeleteOnClose, false);  // lives for the whole run
    setFixedSize(780, 633);
    move(50, 50);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(38, 176, 242));
    setPalette(p);
    setAutoFillBackground(true);
    setWindowIcon(app::programIcon());
    setCursor(app::penPointer());
    // Units come first: the drag handler, the menus and both wiring steps refer to members that
    // buildUnits and buildMenus fill in, so they must not run before those members are made.
    buildUnits();
    // The title strip moves the window.
    new widgets::WindowDrag(this, kTitleStripHeight);
    buildMenus();
    wireUnits();
    wireMenus();
}

MainWindow::~MainWindow() = default;

MainWindow* MainWindow::instance() {
    return g_mainWindow.data();
}

void MainWindow::buildUnits() {
    documentEditor = app::makeEditBox(this, QStringLiteral("编辑框1"), kEditorRect, editorFont());
    documentEditor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    documentEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    documentEditor->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    infoViewer = app::makeEditBox(this, QStringLiteral("编辑框3"), kEditorRect, editorFont());
    infoViewer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Unlike the document editor, the viewer keeps a vertical scroll bar; it starts hidden in the
    // editor's place.
    infoViewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infoViewer->hide();

    // The current document's path is kept as this hidden box's text, read and written by
    // currentDocumentPath and setCurrentDocumentPath.
    documentPathBox = widgets::makeUnit<QLineEdit>(this, "编辑框2", {280, 240, 176, 24});
    documentPathBox->hide();

    titleLabel = app::makeLabel(this, QStringLiteral("软件标题"), {26, 0, 110, 24}, {});
    QFont titleFont(QStringLiteral("宋体"));
    titleFont.setPixelSize(14);
    titleLabel->setFont(titleFont);
    // The title strip moves the window; its caption takes no clicks.
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    titleIconButton = makeStripButton(this, QStringLiteral("图形按钮2"), {6, 4, 16, 16}, {});
    titleIconButton->setPictures({app::programIcon().pixmap(16, 16)});
    // Back to the pen pointer that makeStripButton replaced with the arrow, so this icon shows the
    // same pointer as the window.
    titleIconButton->setCursor(app::penPointer());

    // One row per tool button: the member to fill, its unit name, left edge, tooltip and picture
    // base name. The texts are UTF-8, hence fromUtf8.
    struct ToolButton {
        widgets::PictureButton** member;
        const char* name;
        int left;
        const char* tip;
        const char* picture;
    } const toolButtons[] = {
        {&fileToolButton, "超级按钮1", 136, "打开和保存文件", "btn_file"},
        {&editToolButton, "超级按钮2", 160, "编辑文件", "btn_edit"},
        {&functionsToolButton, "超级按钮4", 184, "打开电能功能", "btn_functions"},
        {&toolsToolButton, "超级按钮3", 208, "打开各种实用工具", "btn_tools"},
        {&settingsToolButton, "超级按钮5", 232, "系统设置", "btn_settings"},
    };
    // Each button is 8 by 8 at y 8, with left edges 24 apart from 136 to 232, and two state
    // pictures each.
    for (const ToolButton& b : toolButtons)
        *b.member = makeStripButton(this, QString::fromUtf8(b.name), {b.left, 8, 8, 8},
                                    app::statePictures(QString::fromLatin1(b.picture), 2),
                                    QString::fromUtf8(b.tip));
    // Minimise takes three state pictures, where the other strip buttons take two.
    minimiseButton = makeStripButton(this, QStringLiteral("最小化"), {731, 1, 19, 19},
                                     app::statePictures(QStringLiteral("btn_min"), 3));
    minimiseButton->setAccessibleName(QStringLiteral("最小化"));
    closeButton = makeStripButton(this, QStringLiteral("关闭"), {752, 1, 19, 19},
                                  app::statePictures(QStringLiteral("btn_close"), 2));
    closeButton->setAccessibleName(QStringLiteral("关闭"));

    clockLabel = app::makeLabel(this, QStringLiteral("时间标签"), {0, 608, 304, 16}, {});
    forumLabel = app::makeLabel(this, QStringLiteral("透明标签1"), {320, 608, 248, 16},
                                QStringLiteral("交流论坛：") + forumAddress);
    communityLabel = app::makeLabel(this, QStringLiteral("透明标签2"), {648, 608, 80, 16},
                                    QStringLiteral("Pellora技术社区"));

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("时钟1"));
    // Ticks every 100 ms once wireUnits starts it, which the constructor does right away.
    clockTimer->setInterval(100);

    fileDialog.settings.kind = platform::FileDialogKind::Open;
    fileDialog.settings.filter = QStringLiteral("文本文件（*.txt）|*.txt|所有文件|*.*");
}

QString MainWindow::currentDocumentPath() const {
    return documentPathBox->text();
}

void MainWindow::setCurrentDocumentPath(const QString& path) {
    documentPathBox->setText(path);
}

void MainWindow::setMenuItemCaption(const QString& caption, const QString& text) {
    // An unknown caption changes nothing. Ampersands are doubled so the menu shows them instead of
    // taking the next letter as a shortcut, and menuItemCaption halves them back: 'A&B' is stored
    // as 'A&&B' and read back as 'A&B'.
    if (QAction* action = menuItem(caption)) {
        QString shown = text;
        action->setText(shown.replace(u'&', QLatin1String("&&")));
    }
}

QString MainWindow::menuItemCaption(const QString& caption) const {
    const QAction* action = menuItem(caption);
    return action ? action->text().replace(QLatin1String("&&"), QLatin1String("&")) : QString();
}

bool MainWindow::isAlwaysOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void MainWindow::setAlwaysOnTop(bool on) {
    // An unchanged flag returns here and leaves the window alone.
    if (isAlwaysOnTop() == on) return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow* handle = windowHandle()) {
        // Told to the window manager in place. Hiding and showing the window again,
        // as QWidget::setWindowFlags does, races a minimising still on its way, and
        // the window could come back shown.
        overrideWindowFlags(flags);
        // overrideWindowFlags updates the widget's own record without the hide and show; the
        // native window gets the flag through setFlags.
        handle->setFlags(flags);
        return;
    }
    // With no native window yet there is nothing to tell the window manager, and the widget's own
    // setWindowFlags is used.
    setWindowFlags(flags);
}

void MainWindow::onCreated() {
    titleLabel->setCaption(kProgramVersionText);

    // The splash opens first, as a modal window with no owner, before the tray icon and the
    // floating window are made.
    widgets::openWindow<SplashWindow>(nullptr, widgets::Modality::Modal);

    trayIcon = new QSystemTrayIcon(app::programIcon(), this);
    trayIcon->setToolTip(kProgramVersionText);
    connect(trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Tray reasons map to numbered events: a plain click gives 1 and a context request
                // gives 3. Any other reason is dropped.
                if (reason == QSystemTrayIcon::Trigger) onTrayEvent(1);
                if (reason == QSystemTrayIcon::Context) onTrayEvent(3);
            });
    // Shown even without a tray host: the icon docks once one appears (a panel
    // started after the program at log-on).
    trayIcon->show();

    platform::appearance().setVisualStyle(1);
    setWindowTitle(kProgramTitle);

    // An open floating window is shown again instead of a second one being opened.
    if (!widgets::findOpen<FloatingWindow>())
        widgets::openWindow<FloatingWindow>(nullptr, widgets::Modality::Modeless);
    else
        widgets::findOpen<FloatingWindow>()->show();

    // These run last, once the tray icon and the floating window exist.
    restoreLastDocument();
    showFeedbackIfUnanswered();
    applyStoredOptions();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close asked for by the window manager comes as a spontaneous event and
    // goes through the close rule; the program's own closes have been through it.
    if (event->spontaneous() && !mayClose()) {
        event->ignore();
        return;
    }
    FormWindow::closeEvent(event);
}

void MainWindow::wireUnits() {
    connect(clockTimer, &QTimer::timeout, this, &MainWindow::onClockTimerTick);
    // Started at construction rather than in onCreated, so ticks arrive from the start.
    clockTimer->start();
    connect(titleIconButton, &QAbstractButton::clicked, this,
            &MainWindow::onTitleIconButtonClicked);
    connect(fileToolButton, &QAbstractButton::clicked, this, &MainWindow::onFileToolButtonClicked);
    connect(editToolButton, &QAbstractButton::clicked, this, &MainWindow::onEditToolButtonClicked);
    connect(functionsToolButton, &QAbstractButton::clicked, this,
            &MainWindow::onFunctionsToolButtonClicked);
    connect(toolsToolButton, &QAbstractButton::clicked, this,
            &MainWindow::onToolsToolButtonClicked);
    connect(settingsToolButton, &QAbstractButton::clicked, this,
            &MainWindow::onSettingsToolButtonClicked);
    connect(minimiseButton, &QAbstractButton::clicked, this, &MainWindow::onMinimiseButtonClicked);
    connect(closeButton, &QAbstractButton::clicked, this, &MainWindow::onCloseButtonClicked);
    connect(forumLabel, &widgets::TransparentLabel::leftButtonDown, this,
            &MainWindow::onForumLabelMouseDown);
    connect(documentEditor, &QPlainTextEdit::textChanged, this,
            &MainWindow::onEditorContentChanged);
    // The editor's right button shows the "编辑" menu instead of the editor's own.
    documentEditor->setContextMenuPolicy(Qt::PreventContextMenu);
    // The watch sits on the viewport, the part of the editor that receives mouse presses; its
    // right-button press reaches onEditorRightButtonDown.
    connect(new widgets::ButtonDownWatch(documentEditor->viewport()),
            &widgets::ButtonDownWatch::rightButtonDown, this, &MainWindow::onEditorRightButtonDown);
}
