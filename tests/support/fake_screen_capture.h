#pragma once
// A screen that is a picture of the test's own; records each snapshot asked for.
// Snapshots of the program's own widgets are the widgets drawn as they look.

#include <QImage>
#include <QList>
#include <functional>

#include "platform/screen_capture.h"
#include "support/fake_service.h"

namespace fake {

class ScreenCapture : public Installed<platform::ScreenCapture> {
public:
    bool available() override { return captureAvailable; }
    QByteArray screenSnapshot() override;
    QByteArray windowSnapshot(const platform::WindowHandle& window) override;

    // A picture with no two pixels alike in a row or column nearby.
    static QImage patternScreen(QSize size);
    // That pattern at 1280 x 1024, made once.
    static const QImage& defaultScreen();

    bool captureAvailable = true;
    std::function<void()> beforeScreenSnapshot;  // runs as each screen snapshot is taken
    QImage screen = defaultScreen();
    int screenSnapshots = 0;
    QList<platform::WindowHandle> windowSnapshots;
};

}  // namespace fake
