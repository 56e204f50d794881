/*
 * Locates media fixtures beside this source file, makes a set of unplayable media paths in a
 * temporary folder, and waits on QMediaPlayer and QVideoSink signals with a deadline. Every waiter
 * goes through waitOn, which rechecks a condition each time the signal fires until it holds or
 * time runs out.
 */
#include "support/media_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoSink>

namespace testing_support {
namespace {

// A fixture that cannot be opened gives empty bytes, so the cut-short files then come out empty.
QByteArray fixtureBytes(const QString& name) {
    QFile file(mediaFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the path even when opening fails, so a failed write shows up only as a missing file.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

// Waits for the signal again and again until done() holds or the time is up.
template <class Signal>
bool waitOn(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
            const std::function<bool()>& done, int timeoutMs) {
    // The spy exists before the first check, so a signal between the check and the wait is not
    // lost.
    QSignalSpy spy(sender, signal);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        const qint64 left = deadline.remainingTime();
        // A timeout or a wait with no signal still returns one final check, so a change that
        // arrived without its signal is counted.
        if (left <= 0 || !spy.wait(static_cast<int>(left))) return done();
    }
    return true;
}

}  // namespace

// Resolved from __FILE__, so fixtures are found relative to this source file's folder, not the
// working directory; the name is appended after the trailing slash.
QString mediaFixture(const QString& name) {
    return QFileInfo(QStringLiteral(__FILE__))
               .dir()
               .filePath(QStringLiteral("../media/fixtures/")) +
           name;
}

QList<BadMediaFile> makeBadMediaFiles(const QTemporaryDir& folder) {
    const QByteArray mp3 = fixtureBytes(QStringLiteral("tone.mp3"));
    const QByteArray webm = fixtureBytes(QStringLiteral("bars.webm"));
    // A folder named like an MP3 file, to be passed as a media path.
    QDir(folder.path()).mkdir(QStringLiteral("folder.mp3"));
    // Each entry pairs a label with a path; the cut-short files keep only the first twentieth of
    // their fixture.
    return {
        {"text named .mp3", writeFile(folder, QStringLiteral("notes.mp3"),
                                      "Not a sound at all, only some words.\r\n")},
        {"MP3 cut short", writeFile(folder, QStringLiteral("cut.mp3"), mp3.left(mp3.size() / 20))},
        {"WebM cut short",
         writeFile(folder, QStringLiteral("cut.webm"), webm.left(webm.size() / 20))},
        {"empty file", writeFile(folder, QStringLiteral("empty.mp3"), QByteArray())},
        {"folder", folder.filePath(QStringLiteral("folder.mp3"))},
        {"no such file", folder.filePath(QStringLiteral("missing.mp3"))},
    };
}

bool waitForState(QMediaPlayer* player, QMediaPlayer::PlaybackState state, int timeoutMs) {
    return waitOn(
        player, &QMediaPlayer::playbackStateChanged,
        [&] { return player->playbackState() == state; }, timeoutMs);
}

bool waitForStatus(QMediaPlayer* player, QMediaPlayer::MediaStatus status, int timeoutMs) {
    return waitOn(
        player, &QMediaPlayer::mediaStatusChanged, [&] { return player->mediaStatus() == status; },
        timeoutMs);
}

// Settled means stopped or fully buffered; only media status changes wake it, so a state change
// alone is seen at the next status change or at the deadline.
bool waitForSettled(QMediaPlayer* player, int timeoutMs) {
    return waitOn(
        player, &QMediaPlayer::mediaStatusChanged,
        [&] {
            return player->playbackState() == QMediaPlayer::StoppedState ||
                   player->mediaStatus() == QMediaPlayer::BufferedMedia;
        },
        timeoutMs);
}

bool waitForPositionPast(QMediaPlayer* player, qint64 ms, int timeoutMs) {
    return waitOn(
        player, &QMediaPlayer::positionChanged, [&] { return player->position() > ms; }, timeoutMs);
}

bool waitForFrames(QVideoSink* sink, int count, int timeoutMs) {
    int seen = 0;
    // A separate counter is needed because waitOn's spy is private to it; counting starts before
    // waitOn, and the connection is dropped afterwards because the lambda holds seen by reference.
    const QMetaObject::Connection counting =
        QObject::connect(sink, &QVideoSink::videoFrameChanged, [&seen] { ++seen; });
    const bool reached = waitOn(
        sink, &QVideoSink::videoFrameChanged, [&] { return seen >= count; }, timeoutMs);
    QObject::disconnect(counting);
    return reached;
}

}  // namespace testing_support
