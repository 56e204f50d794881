#pragma once
// The media-player unit: a video area over its own transport bar (play, pause,
// stop, a seek bar with position and duration). It plays one file at a time,
// video or sound, at full volume. Besides the unit itself, its transport and
// settings objects can be held apart from it (MediaObject); once the unit is
// gone, calls on them do nothing.

#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QMediaPlayer;
class QSlider;
class QToolButton;
class QVideoSink;
class QVideoWidget;

namespace widgets {

// A held reference to one of the unit's objects; empty until fetched.
template <class T>
using MediaObject = std::shared_ptr<T>;

class MediaPlayerControl;

class MediaControls {
public:
    explicit MediaControls(MediaPlayerControl* unit);
    // Without a file these do nothing.
    void play();
    void pause();
    void stop();

private:
    QPointer<MediaPlayerControl> unit_;
};

class MediaSettings {
public:
    // Whether a newly given file starts playing by itself.
    bool autoStart() const { return autoStart_; }
    void setAutoStart(bool on) { autoStart_ = on; }

private:
    bool autoStart_ = true;
};

class MediaPlayerControl : public QWidget {
    Q_OBJECT
public:
    explicit MediaPlayerControl(QWidget* parent = nullptr);

    MediaObject<MediaControls> controls() const { return controls_; }
    MediaObject<MediaSettings> settings() const { return settings_; }

    // On: the picture is scaled to fill the video area, keeping its proportions.
    // Off: shown at its own size, only scaled down to fit.
    bool stretchToFit() const { return stretchToFit_; }
    void setStretchToFit(bool on);

    // The file given to the unit; with auto-start on, it starts playing. A name
    // that is no regular file is not played: the unit shows its error state.
    QString url() const { return url_; }
    void setUrl(const QString& fileName);
    // Stops and lets go of the file.
    void closeMedia();

    // The player of the current file (a new one after each close).
    QMediaPlayer* player() const { return player_; }
    QVideoSink* videoSink() const;
    QVideoWidget* videoArea() const { return video_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makePlayer();
    void placeVideo();
    void showTimes();
    void showState();

    QMediaPlayer* player_ = nullptr;
    QVideoWidget* video_ = nullptr;
    QWidget* bar_ = nullptr;
    QToolButton* playButton_ = nullptr;
    QToolButton* pauseButton_ = nullptr;
    QToolButton* stopButton_ = nullptr;
    QSlider* seekBar_ = nullptr;
    QLabel* timeLabel_ = nullptr;
    MediaObject<MediaControls> controls_;
    MediaObject<MediaSettings> settings_;
    QString url_;
    bool unplayable_ = false;  // the url names no regular file
    bool stretchToFit_ = true;
};

}  // namespace widgets
