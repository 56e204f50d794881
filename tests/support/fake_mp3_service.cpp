#include "support/fake_mp3_service.h"

namespace fake {

Mp3Service::Mp3Service() : previous_(platform::installService<platform::Mp3Service>(this)) {}

Mp3Service::~Mp3Service() {
    platform::installService<platform::Mp3Service>(previous_);
}

void Mp3Service::play(int times, const QString& fileName) {
    requests.append({Mp3Request::Play, times, fileName});
}

void Mp3Service::stop() {
    requests.append({Mp3Request::Stop, 0, {}});
}

}  // namespace fake
