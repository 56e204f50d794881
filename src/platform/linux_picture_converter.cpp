/*
 * Converts a picture file to JPEG: the source bytes are decoded by the formats decoder, then
 * encoded at the given quality into a save file. The only converter is a function-local static
 * handed out by reference.
 */
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include "formats/picture.h"
#include "platform/picture_converter.h"

namespace platform {
namespace {

class LinuxPictureConverter : public PictureConverter {
public:
    bool convertBmpToJpg(const QString& source, const QString& target, bool, int quality, bool,
                         int) override {
        QFile in(source);
        if (target.isEmpty() || !in.open(QIODevice::ReadOnly)) return false;
        const QImage image = formats::decodePicture(in.readAll());
        if (image.isNull()) return false;
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) return false;
        QImageWriter writer(&out, "jpeg");
        writer.setQuality(quality);
        // A failed encode discards the temporary file, so an existing target stays as it was;
        // commit replaces it only after a full write.
        if (!writer.write(image)) {
            out.cancelWriting();
            return false;
        }
        return out.commit();
    }
};

}  // namespace

PictureConverter& linuxPictureConverter() {
    static LinuxPictureConverter converter;
    return converter;
}

}  // namespace platform
