#include "platform/linux_mp3_service.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include "platform/media_backend.h"

namespace platform {

LinuxMp3Service::~LinuxMp3Service() {
    delete player_.data();
}

QMediaPlayer* LinuxMp3Service::player() {
    if (!player_) {
        useGStreamerMedia();
        player_ = new QMediaPlayer(QCoreApplication::instance());
        auto* output = new QAudioOutput(player_);
        output->setVolume(1.0f);
        player_->setAudioOutput(output);
    }
    return player_;
}

void LinuxMp3Service::play(int times, const QString& fileName) {
    QMediaPlayer* p = player();
    p->stop();
    // Only a regular file goes to the decoder; anything else stays silent.
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.isFile()) {
        p->setSource(QUrl());
        return;
    }
    p->setLoops(times > 1 ? times : 1);
    p->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    p->play();
}

void LinuxMp3Service::stop() {
    if (player_) player_->stop();
}

}  // namespace platform
