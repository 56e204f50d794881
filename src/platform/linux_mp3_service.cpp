#include "platform/linux_mp3_service.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/linux_files.h"
#include "platform/media_backend.h"

namespace platform {
namespace {

QMediaPlayer* makePlayer() {
    useGStreamerMedia();
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    auto* output = new QAudioOutput(player);
    output->setVolume(1.0f);
    player->setAudioOutput(output);
    // A file that fails to decode leaves the player in its playing state:
    // stop it, so it is plainly silent.
    QObject::connect(player, &QMediaPlayer::errorOccurred, player, &QMediaPlayer::stop);
    return player;
}

}  // namespace

LinuxMp3Service::~LinuxMp3Service() {
    delete player_.data();
}

void LinuxMp3Service::play(int times, const QString& fileName) {
    // Each file gets a player of its own: what a failed file reports late
    // cannot reach the next one.
    if (player_) {
        player_->stop();
        player_->deleteLater();
        player_ = nullptr;
    }
    // Only a regular file goes to the decoder; anything else stays silent.
    if (!regularFileSize(fileName)) return;
    player_ = makePlayer();
    player_->setLoops(times > 1 ? times : 1);
    player_->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    startPlaying(player_);
}

void LinuxMp3Service::stop() {
    if (player_) player_->stop();
}

}  // namespace platform
