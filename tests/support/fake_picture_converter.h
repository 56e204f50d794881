#pragma once
// Records each conversion asked for and the source file's bytes at that moment.

#include <QList>

#include "platform/picture_converter.h"
#include "support/fake_service.h"

namespace fake {

class PictureConverter : public Installed<platform::PictureConverter> {
public:
    struct Call {
        QString source;
        QString target;
        bool first;
        int quality;
        bool third;
        int fourth;
        QByteArray sourceBytes;
    };

    bool convertBmpToJpg(const QString& source, const QString& target, bool first, int quality,
                         bool third, int fourth) override;

    QList<Call> calls;
};

}  // namespace fake
