/*
 * Records each conversion with the source's bytes read through the installed files service, empty
 * when unreadable, and always reports success.
 */
#include "support/fake_picture_converter.h"

#include "platform/platform.h"

namespace fake {

bool PictureConverter::convertBmpToJpg(const QString& source, const QString& target, bool first,
                                       int quality, bool third, int fourth) {
    calls.append({source, target, first, quality, third, fourth,
                  platform::files().readFile(source).value_or(QByteArray())});
    return true;
}

}  // namespace fake
