#pragma once
// Windows of other programs laid out by the test; the program's own widgets
// where the test places the pointer over one. Records each point asked about.

#include <QList>
#include <optional>

#include "platform/window_finder.h"
#include "support/fake_service.h"

namespace fake {

class WindowFinder : public Installed<platform::WindowFinder> {
public:
    struct Foreign {
        quint32 id;
        QRect rect;
    };

    platform::WindowHandle windowAt(QPoint screenPoint) override;
    QRect windowRect(const platform::WindowHandle& window) override;

    QList<Foreign> foreign;  // topmost first
    QList<QPoint> asked;
};

}  // namespace fake
