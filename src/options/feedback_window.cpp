/*
 * Builds the one-time feedback window: an animated banner, a message and two buttons. Both buttons
 * end in onCloseButtonClicked, which writes the answered marker to the settings store under
 * kFeedbackAnswered. The suggest button first opens a mail to the feedback address with its
 * subject. The hidden line edit holds the marker between setting it and saving it.
 */
#include "options/feedback_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>

#include "app/program_info.h"
#include "app/settings_store.h"
#include "platform/platform.h"
#include "widgets/make_unit.h"
#include "widgets/transparent_label.h"

FeedbackWindow::FeedbackWindow(QWidget* owner) : FormWindow(owner) {
    setWindowTitle(QStringLiteral("提意见，共享欢乐"));
    setOuterSize(328, 243);
    // A white window background, filled in automatically, behind the transparent message label.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* banner = widgets::makeUnit<QLabel>(this, "图片框1", {0, 0, 328, 74});
    // The movie is a child of the banner, so it is deleted with it; start begins the animation.
    auto* movie = new QMovie(QStringLiteral(":/feedback_banner.gif"), QByteArray(), banner);
    banner->setMovie(movie);
    movie->start();

    // A hidden child of the banner that only holds the marker text written on close.
    markerBox = widgets::makeUnit<QLineEdit>(banner, "编辑框1", {88, 16, 176, 24});
    markerBox->hide();

    messageLabel = widgets::makeUnit<widgets::TransparentLabel>(
        this, "透明标签1", {0, 80, 328, 96},
        QStringLiteral("尊敬的用户，很高兴您选择使用Tavelun。\r\n"
                       "Tavelun在您的大力支持下，渐渐被大家认可\r\n"
                       "但还是有很多不足之处。\r\n"
                       "如果您有什么好的建议或者是意见不妨提出来哦。\r\n"
                       "点击下面的提意见给Brackwell发送建议邮件；点击取消关闭该窗口。\r\n"
                       "注意，该窗口只会显示一次！不是什么广告啦。\r\n"));
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setWordWrap(true);

    suggestButton =
        widgets::makeUnit<QPushButton>(this, "按钮1", {48, 176, 88, 32}, QStringLiteral("提意见"));
    closeButton =
        widgets::makeUnit<QPushButton>(this, "按钮2", {176, 176, 88, 32}, QStringLiteral("关闭"));
    connect(suggestButton, &QPushButton::clicked, this, &FeedbackWindow::onSuggestButtonClicked);
    connect(closeButton, &QPushButton::clicked, this, &FeedbackWindow::onCloseButtonClicked);
}

void FeedbackWindow::onCreated() {
    platform::appearance().setVisualStyle(1);
}

void FeedbackWindow::onSuggestButtonClicked() {
    // The subject constant is appended straight after the address, with nothing added between
    // them.
    platform::shell().openAddress(QStringLiteral("mailto:") + kFeedbackMailAddress +
                                  kFeedbackMailSubject);
    onCloseButtonClicked();
}

void FeedbackWindow::onCloseButtonClicked() {
    markerBox->setText(kFeedbackAnsweredMarker);
    // The setting is written after closeWindow, with the text read back from the hidden box.
    closeWindow();
    app::writeSetting(app::settings::kFeedbackAnswered, markerBox->text());
}
