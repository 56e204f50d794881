#include <QProcess>
#include <QStandardPaths>

#include "platform/power.h"

namespace platform {
namespace {

// systemd's logind does the work; the user's session closes its programs as for
// any shut-down, nothing is forced.
class LinuxPower : public Power {
public:
    bool request(PowerRequest kind) override {
        const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
        if (systemctl.isEmpty()) return false;
        const QString verb =
            kind == PowerRequest::Restart ? QStringLiteral("reboot") : QStringLiteral("poweroff");
        return QProcess::startDetached(systemctl, {verb});
    }
};

}  // namespace

Power* linuxPower() {
    static LinuxPower power;
    return &power;
}

}  // namespace platform
