/*
 * Resolves points and handles against the test's foreign windows, checked in list order, before
 * falling back to the program's own widgets.
 */
#include "support/fake_window_finder.h"

#include "formats/picture.h"
#include "platform/widget_picture.h"

namespace fake {

platform::WindowHandle WindowFinder::windowAt(QPoint p) {
    asked << p;
    for (const Foreign& w : foreign)
        if (w.rect.contains(p)) return {nullptr, w.id};
    return platform::handleOf(platform::ownControlAt(p));
}

QRect WindowFinder::windowRect(const platform::WindowHandle& window) {
    if (window.widget) return platform::widgetScreenRect(window.widget);
    for (const Foreign& w : foreign)
        if (w.id == window.nativeWindow) return w.rect;
    // An unknown foreign id gives an empty rect.
    return {};
}

}  // namespace fake
