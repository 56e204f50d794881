#pragma once
// Converts a BMP file into a JPG file.

#include <QString>

#include "platform/service_slot.h"

namespace platform {

class PictureConverter {
public:
    virtual ~PictureConverter() = default;
    // Quality is 1 to 100; the other three values are taken and change nothing.
    virtual bool convertBmpToJpg(const QString& source, const QString& target, bool, int quality,
                                 bool, int) = 0;
};

inline PictureConverter& pictureConverter() {
    return service<PictureConverter>();
}
PictureConverter& linuxPictureConverter();

}  // namespace platform
