/*
 * Reads and drives the X display through outside tools: xwininfo for the window tree and each
 * window's place and map state, xprop for window-manager properties and xdotool for the pointer
 * and keys. Each tool runs through runTool with a fixed locale and a 10 s cap. programWindows
 * underlies findViewable, popupMenuShown and clickForNewWindow, and the last of these polls it
 * through waitUntil. Screenshots come from Qt's primary screen.
 */
#include "support/x_session.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace testing_support {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed locale keeps the tools' labels, such as "Map State" and "window state", in the form
    // parsed below, and keeps their output in UTF-8 for the decoding at the end.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A tool still running after 10 s is killed. Whatever it printed by then is still returned.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<XWindow> programWindows(const QString& windowClass) {
    // 0x40000d "Tavelun": ("tavelun" "tavelun")  780x633+0+0  +50+50
    static const QRegularExpression line(
        QStringLiteral(R"re(^\s*(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((.*)\)\s+\d+x\d+)re"));
    static const QRegularExpression field(QStringLiteral(R"(^\s*([A-Za-z -]+):\s+(\S+))"),
                                          QRegularExpression::MultilineOption);
    // The quotes make the match a whole quoted word, so a class "tav" does not match "tavelun".
    const QString wantedClass = u'"' + windowClass + u'"';
    QList<XWindow> windows;
    const QStringList lines =
        runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
            .split(u'\n');
    for (const QString& text : lines) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch() || !m.captured(3).split(u' ').contains(wantedClass)) continue;
        XWindow w;
        w.id = m.captured(1);
        w.name = m.captured(2);
        // Place and map state from one look: a window the window manager is still
        // placing shows elsewhere in the tree than where it is once viewable.
        QHash<QString, QString> info;
        // A second xwininfo run per window gives its absolute place and map state from a single
        // report.
        auto fields =
            field.globalMatch(runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w.id}));
        while (fields.hasNext()) {
            const QRegularExpressionMatch f = fields.next();
            info.insert(f.captured(1), f.captured(2));
        }
        // A missing field reads as 0.
        w.geometry = QRect(info.value(QStringLiteral("Absolute upper-left X")).toInt(),
                           info.value(QStringLiteral("Absolute upper-left Y")).toInt(),
                           info.value(QStringLiteral("Width")).toInt(),
                           info.value(QStringLiteral("Height")).toInt());
        w.viewable = info.value(QStringLiteral("Map State")) == QLatin1String("IsViewable");
        windows << w;
    }
    return windows;
}

std::optional<XWindow> findViewable(const QString& windowClass, const QString& name, QSize size) {
    for (const XWindow& w : programWindows(windowClass))
        if (w.viewable && w.name == name && w.geometry.size() == size) return w;
    return std::nullopt;
}

namespace {
QString property(const QString& id, const QString& name) {
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, name});
}
}  // namespace

QStringList netWmState(const QString& id) {
    // _NET_WM_STATE(ATOM) = _NET_WM_STATE_HIDDEN, _NET_WM_STATE_ABOVE
    const QString text = property(id, QStringLiteral("_NET_WM_STATE"));
    const qsizetype eq = text.indexOf(QLatin1String(" = "));
    if (eq < 0) return {};
    // The sample gives ["_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_ABOVE"]. An unset property prints
    // no " = ", so the result is an empty list.
    QStringList atoms = text.mid(eq + 3).trimmed().split(QStringLiteral(", "), Qt::SkipEmptyParts);
    return atoms;
}

QString wmState(const QString& id) {
    static const QRegularExpression state(QStringLiteral(R"(window state: (\w+))"));
    // The result is empty when the window has no WM_STATE at all, which popupMenuShown relies on.
    return state.match(property(id, QStringLiteral("WM_STATE"))).captured(1);
}

bool popupMenuShown(const QString& windowClass) {
    for (const XWindow& w : programWindows(windowClass))
        if (w.viewable && wmState(w.id).isEmpty()) return true;
    return false;
}

QList<int> frameExtents(const QString& id) {
    // _NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0
    const QString text = property(id, QStringLiteral("_NET_FRAME_EXTENTS"));
    const qsizetype eq = text.indexOf(QLatin1String(" = "));
    QList<int> out;
    if (eq < 0) return out;
    // "0, 0, 0, 0" gives four zeros, and a part that is not a number becomes 0.
    for (const QString& n : text.mid(eq + 3).trimmed().split(QStringLiteral(", ")))
        out << n.toInt();
    return out;
}

void clickAt(QPoint p) {
    runTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

bool clickForNewWindow(QPoint screenPoint, const QString& windowClass, int timeoutMs) {
    // The ids shown before the click are recorded, so windows already open do not count as new.
    QSet<QString> before;
    for (const XWindow& w : programWindows(windowClass))
        if (w.viewable) before.insert(w.id);
    clickAt(screenPoint);
    return waitUntil(
        [&] {
            for (const XWindow& w : programWindows(windowClass))
                if (w.viewable && !before.contains(w.id)) return true;
            return false;
        },
        timeoutMs);
}

void pressKey(const QString& keysym) {
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keysym});
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    return QTest::qWaitFor(done, timeoutMs);
}

bool waitForWindowManager() {
    return waitUntil([] {
        // xprop prints "window id" only once a window manager has set this property on the root
        // window.
        return runTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id"));
    });
}

int drawnPixels(const QImage& image, const QRect& region) {
    // The most common colour stands for the background. For example, a 10×10 region with 90 pixels
    // of one colour gives 100 − 90 = 10. A plain region, or one lying wholly outside the image,
    // gives 0.
    const QRect inside = region & image.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    int most = 0;
    for (int n : counts) most = qMax(most, n);
    return inside.width() * inside.height() - most;
}

QImage grabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the result is a null image. Window 0 grabs the whole screen.
    return screen ? screen->grabWindow(0).toImage() : QImage();
}

QImage keepScreenshot(const QString& name) {
    const QImage image = grabScreen();
    QString folder = qEnvironmentVariable("TAVELUN_TEST_ARTEFACTS");
    // Without the artefacts variable the picture goes to the temporary folder.
    if (folder.isEmpty()) folder = QDir::tempPath();
    QDir().mkpath(folder);
    // The image is returned whether or not saving it worked.
    image.save(folder + u'/' + name + QStringLiteral(".png"));
    return image;
}

}  // namespace testing_support
