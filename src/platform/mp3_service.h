#pragma once
// Sound file playback for the whole program: one file at a time, going on
// whichever window asked for it, until a stop or the next play.

#include <QString>

#include "platform/service_slot.h"

namespace platform {

class Mp3Service {
public:
    virtual ~Mp3Service() = default;
    // Starts playing the named file and returns at once; what played before
    // stops. `times` is how often it plays (below 1: once). A name that cannot
    // be played leaves the service silent, and nothing is reported.
    virtual void play(int times, const QString& fileName) = 0;
    virtual void stop() = 0;
};

inline Mp3Service& mp3Service() {
    return service<Mp3Service>();
}

}  // namespace platform
