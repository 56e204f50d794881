#pragma once
// Looks at the X display from outside, the way a user's desktop sees the
// program: its windows, their states as the window manager keeps them, clicks
// and keys through the X server, and screenshots kept as test artefacts.

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace testing_support {

struct XWindow {
    QString id;      // "0x40000d"
    QString name;    // title
    QRect geometry;  // on the screen, without the window manager's frame
    bool viewable = false;
};

// The window as the X server has it now: its place and whether it is viewable,
// from one look so that the two agree (its name is left empty).
XWindow windowNow(const QString& id);

// Top-level windows of the programs whose WM_CLASS names `windowClass`.
QList<XWindow> programWindows(const QString& windowClass);

// The viewable window of that class with the given title and size, if any.
std::optional<XWindow> findViewable(const QString& windowClass, const QString& name, QSize size);

// Atoms of _NET_WM_STATE, as the window manager set them ("_NET_WM_STATE_ABOVE").
QStringList netWmState(const QString& id);
// "Normal", "Iconic" or "Withdrawn" from WM_STATE.
QString wmState(const QString& id);
// Whether a popup menu of those programs is up: a viewable window of the class
// that the window manager does not manage.
bool popupMenuShown(const QString& windowClass);
// left, right, top, bottom of the window manager's frame.
QList<int> frameExtents(const QString& id);

void clickAt(QPoint screenPoint);
// Clicks, then waits until a window of that class shows that did not show before
// the click (the menu it pops up); false when none comes in time.
bool clickForNewWindow(QPoint screenPoint, const QString& windowClass, int timeoutMs = 2000);
void pressKey(const QString& keysym);

// Polls until done() holds, processing events; false when the deadline passes.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Waits until a window manager has taken the display.
bool waitForWindowManager();

// Pixels of a region that differ from its most common colour: text or pictures
// drawn there, not an empty area.
int drawnPixels(const QImage& image, const QRect& region);

// The whole screen now.
QImage grabScreen();

// The whole screen, also saved as <name>.png in the artefacts folder.
QImage keepScreenshot(const QString& name);

// Runs an X tool and returns its standard output (UTF-8).
QString runTool(const QString& program, const QStringList& arguments);

}  // namespace testing_support
