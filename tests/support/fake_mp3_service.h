#pragma once
// Records play and stop requests instead of playing; installed while it lives.

#include <QList>

#include "platform/mp3_service.h"
#include "support/fake_service.h"

namespace fake {

struct Mp3Request {
    enum Kind { Play, Stop } kind;
    int times = 0;
    QString fileName;
};

class Mp3Service : public Installed<platform::Mp3Service> {
public:
    void play(int times, const QString& fileName) override;
    void stop() override;

    QList<Mp3Request> requests;
};

}  // namespace fake
