#include "platform/media_backend.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void useGStreamerMedia() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("gstreamer"));
}

}  // namespace platform
