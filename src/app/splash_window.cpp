/*
 * Runs the frameless welcome window and the process-wide SplashState it shares with any later
 * instance. The constructor builds the picture, the welcome label and two timers and centres the
 * window; onCreated starts both timers and sets ready to 1, which onCloseTimerTick needs before it
 * stops the timers, closes the window and shows the main window. Until then the animation timer
 * keeps cycling the label's trailing ellipses.
 */
#include "app/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/main_window.h"
#include "app/resources_access.h"
#include "widgets/make_unit.h"
#include "widgets/transparent_label.h"

namespace {
// One state shared by every SplashWindow; resetSplashState puts it back to its default values.
SplashState g_splash;
}

SplashState& app::splashState() {
    return g_splash;
}

void app::resetSplashState() {
    g_splash = {};
}

SplashWindow::SplashWindow(QWidget* owner) : FormWindow(owner, Qt::FramelessWindowHint) {
    setFixedSize(513, 388);
    picture_ = app::resourcePixmap(QStringLiteral("welcome.jpg"));
    welcomeLabel = widgets::makeUnit<widgets::TransparentLabel>(
        this, "透明标签1", {88, 320, 168, 32}, QStringLiteral("欢迎使用Tavelun"));
    welcomeLabel->setTextColour(QColor(0, 136, 255));
    QFont font = welcomeLabel->font();
    font.setPixelSize(20);
    font.setBold(true);
    welcomeLabel->setFont(font);
    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("时钟1"));
    animationTimer = new QTimer(this);
    animationTimer->setObjectName(QStringLiteral("时钟2"));
    connect(closeTimer, &QTimer::timeout, this, &SplashWindow::onCloseTimerTick);
    connect(animationTimer, &QTimer::timeout, this, &SplashWindow::onAnimationTimerTick);
    // Centres on the primary screen: on 1920×1080 the screen centre (959, 539) minus this rect's
    // centre (256, 193) moves the window to (703, 346).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void SplashWindow::onCreated() {
    closeTimer->start(1500);
    animationTimer->start(300);
    app::splashState().ready = 1;
}

void SplashWindow::onAnimationTimerTick() {
    int& step = app::splashState().animationStep;
    // Counts 0, 1, 2, 3, 0 and so on, so the caption ends in zero to three ellipsis characters.
    step = step == 3 ? 0 : step + 1;
    welcomeLabel->setCaption(QStringLiteral("初始化中") + QString(step, QChar(0x2026)));
}

void SplashWindow::onCloseTimerTick() {
    if (app::splashState().ready != 1) return;
    closeTimer->stop();
    animationTimer->stop();
    // Set before closeWindow so that closeEvent accepts this close.
    closingByTimer_ = true;
    closeWindow();
    if (MainWindow* main = MainWindow::instance()) main->setVisible(true);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    if (!closingByTimer_) {
        event->ignore();
        return;
    }
    FormWindow::closeEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), QColor(38, 176, 242));
    else
        painter.drawPixmap(0, 0, picture_);
}
