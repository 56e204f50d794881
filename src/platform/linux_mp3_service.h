#pragma once
#include <QPointer>

#include "platform/mp3_service.h"

class QMediaPlayer;

namespace platform {

// Qt Multimedia: one player with its sound output, owned by the application
// object, so playback outlives every window.
class LinuxMp3Service : public Mp3Service {
public:
    ~LinuxMp3Service() override;
    void play(int times, const QString& fileName) override;
    void stop() override;

    // Built on first use.
    QMediaPlayer* player();

private:
    QPointer<QMediaPlayer> player_;
};

}  // namespace platform
