/*
 * Appends each request in order; a stop carries zero times and no name.
 */
#include "support/fake_mp3_service.h"

namespace fake {

void Mp3Service::play(int times, const QString& fileName) {
    requests.append({Mp3Request::Play, times, fileName});
}

void Mp3Service::stop() {
    requests.append({Mp3Request::Stop, 0, {}});
}

}  // namespace fake
