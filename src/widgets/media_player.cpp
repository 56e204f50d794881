/*
 * Builds the media unit: a black video widget above a transport bar of buttons, a seek slider and
 * a time label, all wired to one QMediaPlayer. makePlayer creates that player and connects its
 * position, duration, state and error signals to the bar. closeMedia cuts the player off, deletes
 * it and calls makePlayer again, so each file gets a fresh player. showState works out after every
 * state change which buttons and whether the seek bar are enabled. placeVideo lays out the bar and
 * the video on each resize, each stretch change and each new video size.
 */
#include "widgets/media_player.h"

#include <QAudioOutput>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVideoSink>
#include <QVideoWidget>

#include "platform/linux_files.h"
#include "platform/media_backend.h"

namespace widgets {
namespace {

// The bar sits at the bottom and the video area gets the rest: a 320 x 240 unit puts the bar at y
// 212 and leaves 320 x 212 for video.
constexpr int kBarHeight = 28;

// Whole seconds become minutes:seconds, each padded to two digits, with minutes never folded into
// hours: 3,725,000 ms gives 3725 s, shown as 62:05.
QString clockText(qint64 ms) {
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The tip doubles as the accessible name, and the icon is taken from the bar's style.
QToolButton* makeTransportButton(QWidget* bar, const char* name, QStyle::StandardPixmap icon,
                                 const QString& tip) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(bar->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

MediaControls::MediaControls(MediaPlayerControl* unit) : unit_(unit) {}

// Playing goes through platform::startPlaying rather than the player's own play.
void MediaControls::play() {
    if (unit_ && !unit_->player()->source().isEmpty()) platform::startPlaying(unit_->player());
}

void MediaControls::pause() {
    if (unit_ && !unit_->player()->source().isEmpty()) unit_->player()->pause();
}

void MediaControls::stop() {
    if (unit_) unit_->player()->stop();
}

MediaPlayerControl::MediaPlayerControl(QWidget* parent) : QWidget(parent) {
    // Runs before the video widget and the player are built.
    platform::useGStreamerMedia();
    // The unit's window colour is black, so anything the video leaves uncovered around a centred
    // picture shows black.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    video_ = new QVideoWidget(this);
    video_->setObjectName(QStringLiteral("video"));

    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("transportBar"));
    bar_->setAutoFillBackground(true);
    // The bar is given the style's standard palette, since it would otherwise inherit the unit's
    // black window colour.
    bar_->setPalette(QWidget::style()->standardPalette());
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(2, 0, 4, 0);
    row->setSpacing(2);
    playButton_ = makeTransportButton(bar_, "play", QStyle::SP_MediaPlay, QStringLiteral("播放"));
    pauseButton_ =
        makeTransportButton(bar_, "pause", QStyle::SP_MediaPause, QStringLiteral("暂停"));
    stopButton_ = makeTransportButton(bar_, "stop", QStyle::SP_MediaStop, QStringLiteral("停止"));
    seekBar_ = new QSlider(Qt::Horizontal, bar_);
    seekBar_->setObjectName(QStringLiteral("seekBar"));
    seekBar_->setAccessibleName(QStringLiteral("进度"));
    timeLabel_ = new QLabel(bar_);
    timeLabel_->setObjectName(QStringLiteral("timeLabel"));
    for (QWidget* w : {static_cast<QWidget*>(playButton_), static_cast<QWidget*>(pauseButton_),
                       static_cast<QWidget*>(stopButton_), static_cast<QWidget*>(seekBar_),
                       static_cast<QWidget*>(timeLabel_)})
        row->addWidget(w);
    // The seek bar takes whatever width the buttons and the time label leave.
    row->setStretchFactor(seekBar_, 1);

    // The buttons go through the same MediaControls that outside holders get, so their clicks get
    // the same no-file checks.
    controls_ = std::make_shared<MediaControls>(this);
    settings_ = std::make_shared<MediaSettings>();

    connect(playButton_, &QToolButton::clicked, this, [this] { controls_->play(); });
    connect(pauseButton_, &QToolButton::clicked, this, [this] { controls_->pause(); });
    connect(stopButton_, &QToolButton::clicked, this, [this] { controls_->stop(); });
    // Dragging the seek bar moves the position.
    connect(seekBar_, &QSlider::sliderMoved, this, [this](int ms) { player_->setPosition(ms); });
    // Clicks on the groove, keys and wheel steps arrive as other actions, and by then
    // sliderPosition already holds the position the step leads to. Drags (SliderMove) are left to
    // sliderMoved.
    connect(seekBar_, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QSlider::SliderMove) player_->setPosition(seekBar_->sliderPosition());
    });
    // Queued: the sink signals a new size while holding its own lock.
    connect(video_->videoSink(), &QVideoSink::videoSizeChanged, this,
            &MediaPlayerControl::placeVideo, Qt::QueuedConnection);
    // Built last, because it connects to seekBar_ and the other bar units, which must already
    // exist.
    makePlayer();
}

void MediaPlayerControl::makePlayer() {
    player_ = new QMediaPlayer(this);
    // The audio output is a child of the player, so it is deleted along with the player.
    auto* audio = new QAudioOutput(player_);
    audio->setVolume(1.0f);
    player_->setAudioOutput(audio);
    player_->setVideoOutput(video_);
    // The position moves the bar only while nobody holds it.
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        // The cast is there because the slider's range is in int milliseconds.
        if (!seekBar_->isSliderDown()) seekBar_->setValue(static_cast<int>(ms));
        showTimes();
    });
    connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        seekBar_->setRange(0, static_cast<int>(ms));
        showTimes();
    });
    // A file that fails to decode leaves the player in its playing state.
    connect(player_, &QMediaPlayer::errorOccurred, player_, &QMediaPlayer::stop);
    connect(player_, &QMediaPlayer::playbackStateChanged, this, &MediaPlayerControl::showState);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerControl::showState);
    // The seek bar is wired straight to this player, which is why closeMedia also disconnects the
    // old player from seekBar_.
    connect(player_, &QMediaPlayer::seekableChanged, seekBar_, &QSlider::setEnabled);
    // Brings the buttons and the bar in line with the new, empty player.
    showState();
}

QVideoSink* MediaPlayerControl::videoSink() const {
    return video_->videoSink();
}

void MediaPlayerControl::setStretchToFit(bool on) {
    stretchToFit_ = on;
    placeVideo();
}

void MediaPlayerControl::setUrl(const QString& fileName) {
    url_ = fileName;
    // Only a regular file reaches the backend, which would block the program in
    // opening a FIFO or a device; anything else is the unit's error state.
    unplayable_ = !fileName.isEmpty() && !platform::regularFileSize(fileName);
    player_->setSource(fileName.isEmpty() || unplayable_ ? QUrl() : QUrl::fromLocalFile(fileName));
    showState();
    // Auto-start still needs a source, so an empty or unplayable name does not start.
    if (settings_->autoStart()) controls_->play();
}

void MediaPlayerControl::closeMedia() {
    // The next file gets a player of its own: what a failed file reports late
    // cannot reach it.
    QMediaPlayer* old = player_;
    old->stop();
    // Cuts both receivers that makePlayer wired the old player to, this unit and the seek bar, so
    // late signals reach neither. Its link to its own stop goes when it is deleted.
    QObject::disconnect(old, nullptr, this, nullptr);
    QObject::disconnect(old, nullptr, seekBar_, nullptr);
    // The video widget is released from the old player before the new one takes it.
    old->setVideoOutput(nullptr);
    old->deleteLater();
    url_.clear();
    unplayable_ = false;
    // The new player's showState resets the bar: play, pause and stop are off, the seek range is
    // 0..0 and the times read 00:00 / 00:00.
    makePlayer();
}

void MediaPlayerControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeVideo();
}

void MediaPlayerControl::placeVideo() {
    const int barTop = height() - kBarHeight;
    bar_->setGeometry(0, barTop, width(), kBarHeight);
    const QRect area(0, 0, width(), barTop);
    video_->setAspectRatioMode(Qt::KeepAspectRatio);
    const QSize own = video_->videoSink()->videoSize();
    // With stretch on, or before the sink knows a size, the video widget fills the whole area and
    // keeps the proportions within it.
    if (stretchToFit_ || own.isEmpty()) {
        video_->setGeometry(area);
        return;
    }
    QSize shown = own;
    // Larger pictures shrink to fit with their proportions kept, and smaller ones keep their size.
    // For example, 1920 x 1080 in a 640 x 452 area becomes 640 x 360, centred with its top at y
    // 46.
    if (shown.width() > area.width() || shown.height() > area.height())
        shown.scale(area.size(), Qt::KeepAspectRatio);
    QRect place(QPoint(), shown);
    place.moveCenter(area.center());
    video_->setGeometry(place);
}

void MediaPlayerControl::showTimes() {
    timeLabel_->setText(clockText(player_->position()) + QStringLiteral(" / ") +
                        clockText(player_->duration()));
}

void MediaPlayerControl::showState() {
    const bool loaded = !player_->source().isEmpty();
    const bool playing = player_->playbackState() == QMediaPlayer::PlayingState;
    // Play is on with a source while not playing, pause only while playing, and stop with a source
    // unless already stopped.
    playButton_->setEnabled(loaded && !playing);
    pauseButton_->setEnabled(playing);
    stopButton_->setEnabled(loaded && player_->playbackState() != QMediaPlayer::StoppedState);
    // An unplayable name, or a source the backend reports as invalid, shows the error text instead
    // of the times and turns the seek bar off.
    if (unplayable_ || player_->mediaStatus() == QMediaPlayer::InvalidMedia) {
        // The unit's own error state: no dialog, a word in its bar.
        seekBar_->setEnabled(false);
        timeLabel_->setText(QStringLiteral("无法播放"));
        return;
    }
    // Seeking follows the player's seekable state; with no source the range collapses to 0..0.
    seekBar_->setEnabled(loaded && player_->isSeekable());
    if (!loaded) seekBar_->setRange(0, 0);
    showTimes();
}

}  // namespace widgets
