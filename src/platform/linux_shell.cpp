// Addresses opened by the desktop's default handlers.
#include <QDesktopServices>
#include <QUrl>

#include "formats/address.h"
#include "platform/linux_platform.h"

namespace platform {

bool LinuxShell::openAddress(const QString& address) {
    const QUrl url = formats::addressToUrl(address);
    if (!url.isValid()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
