#pragma once

#include <QMediaPlayer>
#include <QPointer>

#include "platform/mp3_service.h"

namespace platform {

// Qt Multimedia: a player with its sound output per file played, owned by the
// application object, so playback outlives every window.
class LinuxMp3Service : public Mp3Service {
public:
    ~LinuxMp3Service() override;
    void play(int times, const QString& fileName) override;
    void stop() override;

    // The player of the last file played; null when none was playable.
    QMediaPlayer* player() const { return player_; }

private:
    QPointer<QMediaPlayer> player_;
};

}  // namespace platform
