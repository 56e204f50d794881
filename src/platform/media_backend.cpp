/*
 * Sets the GStreamer backend unless the user chose one, and starts players with a watch that plays
 * again a stream ending at position 0 before it moved. The watch is a child of the player, found
 * by its object name, so a player carries at most one. It removes itself on the first position
 * above 0, on an end, or on a missing or invalid medium.
 */
#include "platform/media_backend.h"

#include <QByteArray>
#include <QMediaPlayer>
#include <QtGlobal>

namespace platform {
namespace {

constexpr char kStartWatchName[] = "startWatch";

// Lives on a player from play until its position moves or the stream ends.
class StartWatch : public QObject {
public:
    explicit StartWatch(QMediaPlayer* player) : QObject(player), player_(player) {
        // startPlaying finds an active watch by this name.
        setObjectName(QLatin1String(kStartWatchName));
        connect(player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
            if (ms > 0) finish();
        });
        connect(player, &QMediaPlayer::mediaStatusChanged, this, &StartWatch::statusChanged);
    }

private:
    void statusChanged(QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            // This is read before finish(), and the replay calls play() directly with no new
            // watch, so it happens at most once.
            const bool endedAtStart = player_->position() == 0;
            finish();
            if (endedAtStart) player_->play();
        } else if (status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia) {
            finish();
        }
    }

    void finish() {
        disconnect(player_, nullptr, this, nullptr);
        // Clearing the name lets a startPlaying that comes before deleteLater runs add a fresh
        // watch.
        setObjectName(QString());
        deleteLater();
    }

    QMediaPlayer* player_;
};

}  // namespace

void useGStreamerMedia() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
}

void startPlaying(QMediaPlayer* player) {
    player->play();
    // When play() did not reach PlayingState, no watch is added.
    if (player->playbackState() != QMediaPlayer::PlayingState) return;
    if (!player->findChild<QObject*>(QLatin1String(kStartWatchName), Qt::FindDirectChildrenOnly))
        new StartWatch(player);
}

}  // namespace platform
