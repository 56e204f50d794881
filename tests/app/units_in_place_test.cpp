// Every named unit of every window lies wholly inside the widget that holds it:
// nothing is cut off by its window, its panel or its tab page.
#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <algorithm>
#include <functional>

#include "app/floating_window.h"
#include "app/save_changes_window.h"
#include "app/splash_window.h"
#include "calendar/calendar_window.h"
#include "editing/emoticon_window.h"
#include "media/mp3_player_window.h"
#include "media/video_player_window.h"
#include "options/about_window.h"
#include "options/background_colour_window.h"
#include "options/feedback_window.h"
#include "options/interface_colour_window.h"
#include "options/menu_colour_window.h"
#include "options/options_window.h"
#include "options/skin_window.h"
#include "reader/multi_reader_window.h"
#include "reader/pane_colour_window.h"
#include "screenshot/region_picker_window.h"
#include "screenshot/screenshot_window.h"
#include "screenshot/snapshot_window.h"
#include "support/app_fixture.h"
#include "tools/navigator_window.h"
#include "tools/recycle_bin_window.h"
#include "tools/web_search_window.h"
#include "widgets/tab_page.h"

namespace {

// Qt's own parts of its widgets, and the canvas that a tab page lays its units on
// (placed at the tab container's corner, so larger than the page by design).
bool isPart(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
    if (qobject_cast<const QTabBar*>(w->parentWidget())) return true;  // its scroll buttons
    auto* page = qobject_cast<const widgets::TabPage*>(w->parentWidget());
    return page && page->canvas() == w;
}

struct Overhang {
    QString unit;  // "Window/unit"
    QRect place;
    QSize holder;
};

// The named units of the window that reach past the widget that holds them.
QList<Overhang> overhangs(const QWidget* window) {
    const QString windowName = QString::fromUtf8(window->metaObject()->className());
    QList<Overhang> out;
    for (const QWidget* unit : window->findChildren<QWidget*>()) {
        if (unit->objectName().isEmpty() || unit->window() != window || isPart(unit)) continue;
        const QWidget* holder = unit->parentWidget();
        if (!holder->rect().contains(unit->geometry()))
            out.append({windowName + u'/' + unit->objectName(), unit->geometry(), holder->size()});
    }
    return out;
}

class UnitsInPlaceTest : public testing_support::AppTest {};

TEST_F(UnitsInPlaceTest, EveryNamedUnitOfEveryWindowLiesInsideItsHolder) {
    start();
    auto* reader = new MultiReaderWindow(window);
    const std::function<widgets::FormWindow*()> windows[] = {
        [&]() -> widgets::FormWindow* { return window; },
        [] { return new SplashWindow; },
        [&] { return new SaveChangesWindow(window); },
        [] { return new FloatingWindow; },
        [&] { return new EmoticonWindow(window); },
        [&] { return new MenuColourWindow(window, &window->menuPainter); },
        [&] { return new InterfaceColourWindow(window); },
        [&] { return new BackgroundColourWindow(window); },
        [&] { return new SkinWindow(window); },
        [&] { return new OptionsWindow(window); },
        [&] { return new AboutWindow(window); },
        [&] { return new FeedbackWindow(window); },
        [&] { return reader; },
        [&] { return new PaneColourWindow(reader, reader->pane(3), 3); },
        [&] { return new CalendarWindow(window); },
        [&] { return new ScreenshotWindow(window); },
        [] { return new RegionPickerWindow; },
        [] { return new SnapshotWindow; },
        [] { return new Mp3PlayerWindow; },
        [&] { return new VideoPlayerWindow(window); },
        [&] { return new RecycleBinWindow(window); },
        [&] { return new NavigatorWindow(window); },
        [&] { return new WebSearchWindow(window); },
    };
    QList<Overhang> found;
    QSet<QString> classes;
    // The welcome window refuses to be closed, but closes and deletes itself on its
    // timer once the test has run that long.
    QList<QPointer<widgets::FormWindow>> unowned;
    for (const auto& make : windows) {
        widgets::FormWindow* built = make();
        if (built != window) {
            built->onCreated();
            built->show();
        }
        QApplication::processEvents();
        classes << QString::fromUtf8(built->metaObject()->className());
        found << overhangs(built);
        if (!built->parentWidget() && built != window) unowned << built;
    }
    for (const QPointer<widgets::FormWindow>& w : unowned) delete w.data();
    EXPECT_EQ(classes.size(), 23);

    // The windows' own numbers that reach past their holders; each stays as given.
    const QStringList known = {
        // The grid's bars: horizontal ones 584 wide (the window's outer width), three
        // of them from x -8, on a 576 x 304 tab container; vertical ones 288 high from y 24.
        QStringLiteral("EmoticonWindow/分隔条*"),
        QStringLiteral("BackgroundColourWindow/颜色选择器1"),  // 160 wide at x 0 in 157
        QStringLiteral("OptionsWindow/选择夹1"),               // 290 wide at x 1 in 290
        QStringLiteral("AboutWindow/图片框1"),                 // at y -1, 448 wide in 445
        QStringLiteral("FeedbackWindow/图片框1"),              // 328 wide (the outer width) in 320
        QStringLiteral("FeedbackWindow/透明标签1"),            // likewise
        QStringLiteral("MultiReaderWindow/高级选择夹1"),       // 642 wide in 641
        QStringLiteral("PaneColourWindow/透明标签1"),          // 232 wide in 221
        QStringLiteral("PaneColourWindow/颜色选择器1"),        // 224 wide in 221
        QStringLiteral("PaneColourWindow/透明标签2"),          // 232 wide at x 8 in 221
        QStringLiteral("CalendarWindow/画板1"),                // 456 wide (the outer width) in 448
        // The frozen screen, moved so that the inner frame shows the pixels under it:
        // the frame clips it by design.
        QStringLiteral("RegionPickerWindow/区域画板"),
    };
    for (const Overhang& o : found) {
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const QString& k) {
            return k.endsWith(u'*') ? o.unit.startsWith(k.chopped(1)) : o.unit == k;
        });
        EXPECT_TRUE(isKnown) << o.unit.toStdString() << " at " << o.place.x() << ',' << o.place.y()
                             << ' ' << o.place.width() << 'x' << o.place.height() << " in "
                             << o.holder.width() << 'x' << o.holder.height();
    }
}

}  // namespace
