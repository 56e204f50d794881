#pragma once
// Records play and stop requests instead of playing; installed while it lives.

#include <QList>

#include "platform/mp3_service.h"

namespace fake {

struct Mp3Request {
    enum Kind { Play, Stop } kind;
    int times = 0;
    QString fileName;
};

class Mp3Service : public platform::Mp3Service {
public:
    Mp3Service();
    ~Mp3Service() override;
    Mp3Service(const Mp3Service&) = delete;
    Mp3Service& operator=(const Mp3Service&) = delete;

    void play(int times, const QString& fileName) override;
    void stop() override;

    QList<Mp3Request> requests;

private:
    platform::Mp3Service* previous_;
};

}  // namespace fake
