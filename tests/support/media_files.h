#pragma once
// Media for the player tests: the small files made by
// tests/media/fixtures/make-fixtures, files that are not media, and bounded
// waits on a player's signals.

#include <QList>
#include <QMediaPlayer>
#include <QString>

class QTemporaryDir;
class QVideoSink;

namespace testing_support {

// Full name of a file in tests/media/fixtures ("tone.mp3", "bars.webm", ...).
QString mediaFixture(const QString& name);

struct BadMediaFile {
    const char* what;
    QString path;
};
// A text file named .mp3, an MP3 and a WebM cut short, an empty file, a folder
// named .mp3 and a name with no file behind it, made in the folder.
QList<BadMediaFile> makeBadMediaFiles(const QTemporaryDir& folder);

// Each waits on the player's own signals until the condition holds; false once
// timeoutMs has passed without it.
bool waitForState(QMediaPlayer* player, QMediaPlayer::PlaybackState state, int timeoutMs = 10000);
bool waitForStatus(QMediaPlayer* player, QMediaPlayer::MediaStatus status, int timeoutMs = 10000);
// Until it has failed, ended or got going: stopped, or loaded and playing.
bool waitForSettled(QMediaPlayer* player, int timeoutMs = 10000);
// Until the position has gone past `ms`.
bool waitForPositionPast(QMediaPlayer* player, qint64 ms, int timeoutMs = 10000);
// Until `count` more frames have reached the sink.
bool waitForFrames(QVideoSink* sink, int count, int timeoutMs = 10000);

}  // namespace testing_support
