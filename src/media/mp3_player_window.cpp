/*
 * Builds the MP3 player's menu, prompt, file box and buttons, and forwards play and stop to the
 * program-wide MP3 service. The browse button fills the file box from an open-file dialog that
 * offers only MP3 files. Play sends whatever the box holds. The menu items call the same handlers
 * as the buttons, and play also answers Ctrl+M.
 */
#include "media/mp3_player_window.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "app/unit_factory.h"
#include "platform/mp3_service.h"
#include "widgets/make_unit.h"
#include "widgets/menu_rows.h"
#include "widgets/transparent_label.h"

Mp3PlayerWindow::Mp3PlayerWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("MP3播放器"));
    move(50, 50);

    menuBar = new QMenuBar(this);
    // One 文件 menu whose items call the handlers below; only the play item has a shortcut.
    widgets::fillMenuBar<Mp3PlayerWindow>(
        menuBar, this,
        {{QStringLiteral("文件(&F)"),
          {{QStringLiteral("播放MP3(&P)"), &Mp3PlayerWindow::onPlayMp3MenuItem,
            QKeySequence(Qt::CTRL | Qt::Key_M)},
           {QStringLiteral("停止播放"), &Mp3PlayerWindow::onStopPlayingMenuItem},
           {QStringLiteral("-")},
           {QStringLiteral("退出(&X)"), &Mp3PlayerWindow::onExitMenuItem}}}});

    // Units sit in the client area below the menu bar.
    QWidget* client = setOuterSize(225, 148, menuBar);

    // Each unit's rectangle is relative to the client widget, so a top of 0 is just below the menu
    // bar.
    promptLabel = app::makeLabel(client, QStringLiteral("透明标签1"), {8, 0, 160, 24},
                                 QStringLiteral("在此选择播放的MP3文件："));
    fileNameBox = widgets::makeUnit<QLineEdit>(client, "编辑框1", {6, 24, 173, 20});
    browseButton =
        widgets::makeUnit<QPushButton>(client, QStringLiteral("按钮3"), {183, 24, 26, 20}, "...");
    playButton = widgets::makeUnit<QPushButton>(client, QStringLiteral("按钮1"), {16, 56, 64, 24},
                                                QStringLiteral("播放MP3"));
    stopButton = widgets::makeUnit<QPushButton>(client, QStringLiteral("按钮2"), {104, 56, 64, 24},
                                                QStringLiteral("停止播放"));

    fileDialog.settings.kind = platform::FileDialogKind::Open;
    // An open dialog whose filter offers only *.mp3 names.
    fileDialog.settings.filter = QStringLiteral("MP3音频(*.mp3)|*.mp3");

    connect(browseButton, &QPushButton::clicked, this, &Mp3PlayerWindow::onBrowseButtonClicked);
    connect(playButton, &QPushButton::clicked, this, &Mp3PlayerWindow::onPlayButtonClicked);
    connect(stopButton, &QPushButton::clicked, this, &Mp3PlayerWindow::onStopButtonClicked);
}

void Mp3PlayerWindow::onBrowseButtonClicked() {
    // Whatever the answer, the dialog's file name goes into the box.
    fileDialog.show(this);
    fileNameBox->setText(fileDialog.fileName());
}

void Mp3PlayerWindow::onPlayButtonClicked() {
    // Sends the box's text as typed and unchecked, so an empty or wrong name reaches the service
    // too.
    platform::mp3Service().play(1, fileNameBox->text());
}

void Mp3PlayerWindow::onStopButtonClicked() {
    // Stop goes to the shared service, not to anything this window owns.
    platform::mp3Service().stop();
}

// The menu items reuse the button handlers, so both paths behave the same.
void Mp3PlayerWindow::onPlayMp3MenuItem() {
    onPlayButtonClicked();
}

void Mp3PlayerWindow::onStopPlayingMenuItem() {
    onStopButtonClicked();
}

void Mp3PlayerWindow::onExitMenuItem() {
    closeWindow();
}
