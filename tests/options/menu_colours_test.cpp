// The menus' colour schemes and custom colours: the submenu, the picker window,
// and what the menus look like in each.
#include <QAction>
#include <QMenu>
#include <QStyle>
#include <cmath>

#include "options/menu_colour_presets.h"
#include "options/menu_colour_window.h"
#include "support/app_fixture.h"
#include "support/screen_checks.h"
#include "widgets/colour_picker.h"

namespace {

using widgets::MenuPainter;

// Fixture that starts the application in SetUp. `painter()` gives the main window's MenuPainter,
// and `choose()` triggers a main-window menu item by its exact caption.
class MenuColoursTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
    }
    MenuPainter& painter() { return window->menuPainter; }
    void choose(const char* caption) { window->menuItem(QString::fromUtf8(caption))->trigger(); }

    // The menu as it shows, popped up and painted.
    QImage shown(QMenu* menu) {
        // Popped up before the grab so the menu is laid out at its shown size. It is hidden again
        // so the next pop-up starts from a closed menu.
        menu->popup(QPoint(0, 0));
        const QImage image = menu->grab().toImage();
        menu->hide();
        return image;
    }
};

// Pixels of the area nearer to the ink than to the page.
int inkPixels(const QImage& image, const QRect& area, const QColor& ink, const QColor& page) {
    // Squared RGB distance. Only comparisons are made, so no square root is needed.
    const auto distance = [](const QColor& a, const QColor& b) {
        const int r = a.red() - b.red(), g = a.green() - b.green(), bl = a.blue() - b.blue();
        return r * r + g * g + bl * bl;
    };
    // A pixel counts only when it is strictly nearer the ink. For example, with black ink on a
    // white page, (100,100,100) is 30000 from the ink and 72075 from the page, so it counts.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distance(image.pixelColor(x, y), ink) < distance(image.pixelColor(x, y), page))
                ++count;
    return count;
}

double luminance(formats::Colour c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        // sRGB linearisation: values up to 0.03928 scale linearly, and higher values follow the
        // 2.4 power curve. 0 gives 0 and 255 gives 1.0.
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const QColor q = formats::toQColor(c);
    // Weighted sum giving relative luminance from 0 to 1, with green weighted most.
    return 0.2126 * channel(q.red()) + 0.7152 * channel(q.green()) + 0.0722 * channel(q.blue());
}

double contrast(formats::Colour a, formats::Colour b) {
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for black against white (1.05 / 0.05).
    // Argument order does not matter.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

TEST_F(MenuColoursTest, StartsWithTheWindowsOwnColours) {
    // Ten colours in MenuPainter role order, which is also the order of the picker rows.
    const MenuPainter::Colours expected = {0xC06000, 0x000000, 0x808080, 0xFFA8FF, 0xFFFFFF,
                                           0xC06000, 0xC080FF, 0xFFA8FF, 0xE03058, 0xFF8800};
    EXPECT_EQ(painter().colours(), expected);
    EXPECT_EQ(MenuPainter::defaultColours(), expected);
}

TEST_F(MenuColoursTest, EveryMenuAndSubmenuIsDrawnByThePainter) {
    // Each top-level menu together with every QMenu found beneath it.
    for (QMenu* top : {window->fileMenu, window->editMenu, window->functionsMenu, window->toolsMenu,
                       window->settingsMenu, window->trayMenu}) {
        QList<QMenu*> menus = top->findChildren<QMenu*>();
        menus << top;
        for (QMenu* menu : menus)
            EXPECT_EQ(menu->style(), painter().style()) << menu->title().toStdString();
    }
}

TEST_F(MenuColoursTest, PresetsSetTheSchemeAndDefaultKeepsIt) {
    const char* presets[] = {"蓝色", "灰色", "雅绿", "粉红", "青春", "古朴"};
    for (int scheme = 1; scheme <= 6; ++scheme) {
        SCOPED_TRACE(scheme);
        // Scheme number n corresponds to `presets[n-1]` and `kMenuColourPresets[n-1]`.
        choose(presets[scheme - 1]);
        EXPECT_EQ(painter().scheme(), scheme);
        EXPECT_EQ(painter().colours(), options::kMenuColourPresets[scheme - 1].colours);
        // "默认" restores the default colours but leaves the scheme number as it was.
        choose("默认");
        EXPECT_EQ(painter().scheme(), scheme);
        EXPECT_EQ(painter().colours(), MenuPainter::defaultColours());
    }
}

TEST_F(MenuColoursTest, EachPickerRowChangesOnlyItsColour) {
    // Scheme 6 is chosen first, so the test can check that picking a colour keeps the scheme at 6.
    choose("古朴");
    choose("自定义");
    auto* colours = widgets::findOpen<MenuColourWindow>();
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->parentWidget(), window);
    EXPECT_FALSE(colours->isModal());
    EXPECT_EQ(colours->windowTitle(), QStringLiteral("菜单颜色选择"));
    const char* names[] = {"底色",           "文本颜色",    "禁止文本颜色",    "点燃颜色",
                           "渐变条1颜色",    "渐变条2颜色", "菜单条1点燃颜色", "菜单条2点燃颜色",
                           "点燃区边框颜色", "分割条颜色"};
    for (int row = 0; row < MenuPainter::RoleCount; ++row) {
        SCOPED_TRACE(names[row]);
        auto* picker = colours->findChild<widgets::ColourPicker*>(QString::fromUtf8(names[row]));
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->geometry(), QRect(88, 8 + 24 * row, 216, 16));
        // At the unit's own colour, not at the colour in force.
        EXPECT_EQ(picker->colour(), 0u);
        MenuPainter::Colours expected = painter().colours();
        // A colour distinct for each row: red 10+row, green 200, blue 30*row.
        const formats::Colour picked = formats::colourOf(10 + row, 200, 30 * row);
        expected[row] = picked;
        picker->pick(picked);
        // Only the picked row's entry may differ; every other role keeps its value.
        EXPECT_EQ(painter().colours(), expected);
        EXPECT_EQ(painter().scheme(), 6);
        picker->pick(picked);  // the same again changes nothing further
        EXPECT_EQ(painter().colours(), expected);
    }
    EXPECT_EQ(colours->findChild<QWidget*>(QStringLiteral("透明标签10"))->property("text"),
              QStringLiteral("分隔条颜色"));
}

TEST_F(MenuColoursTest, EachSchemeIsReadable) {
    for (int scheme = 1; scheme <= 6; ++scheme) {
        SCOPED_TRACE(scheme);
        // Reset before each scheme so that nothing carries over from the previous one.
        choose("默认");
        options::setMenuColourScheme(painter(), scheme);
        const MenuPainter::Colours& c = painter().colours();
        // Text must reach a ratio of at least 4.5 against the base, the page and the highlight
        // colours.
        EXPECT_GE(contrast(c[MenuPainter::Text], c[MenuPainter::Base]), 4.5);
        EXPECT_GE(contrast(c[MenuPainter::Text], formats::toColour(painter().pageColour())), 4.5);
        EXPECT_GE(contrast(c[MenuPainter::Text], c[MenuPainter::Highlight]), 4.5);
    }
    // The window's own colours too, on the page they are drawn on.
    options::setMenuColourScheme(painter(), 0);
    EXPECT_GE(
        contrast(painter().colour(MenuPainter::Text), formats::toColour(painter().pageColour())),
        4.5);
}

TEST_F(MenuColoursTest, EachSchemePaintsTheMenuInItsColours) {
    QList<QImage> images;
    QMenu* menu = window->editMenu;
    // Schemes 0 to 6 in turn. Each image is compared with all earlier ones, so no two schemes may
    // paint alike.
    for (int scheme = 0; scheme <= 6; ++scheme) {
        SCOPED_TRACE(scheme);
        options::setMenuColourScheme(painter(), scheme);
        const QImage image = shown(menu);
        const QRect item = menu->actionGeometry(window->menuItem(QStringLiteral("全选")));
        // The page behind the text, the frame, and the text in its colour.
        const QRect right(item.right() - 8, item.top() + 2, 6, item.height() - 4);
        EXPECT_EQ(testing_support::pixelsNear(image, right, painter().pageColour(), 2),
                  right.width() * right.height());
        // The leftmost pixel on the middle row must be exactly the base colour.
        EXPECT_EQ(image.pixelColor(0, image.height() / 2),
                  formats::toQColor(painter().colour(MenuPainter::Base)));
        // A 40-pixel text area starting 34 pixels in. More than 20 of its pixels must be nearer
        // the text colour than the page.
        const QRect text(item.left() + 34, item.top(), 40, item.height());
        EXPECT_GT(inkPixels(image, text, formats::toQColor(painter().colour(MenuPainter::Text)),
                            painter().pageColour()),
                  20);
        // The icon column runs from bar colour 1 to bar colour 2.
        EXPECT_EQ(testing_support::pixelsNear(
                      image, QRect(1, item.center().y(), 1, 1),
                      formats::toQColor(painter().colour(MenuPainter::GradientBar1)), 24),
                  1);
        for (const QImage& other : images) EXPECT_NE(image, other);
        images << image;
    }
}

TEST_F(MenuColoursTest, HighlightAndSeparatorTakeTheirColours) {
    QMenu* menu = window->editMenu;
    // Pure red, blue and green, so the pixels of each role can be counted apart.
    painter().setColour(MenuPainter::Highlight, formats::colourOf(255, 0, 0));
    painter().setColour(MenuPainter::HighlightBorder, formats::colourOf(0, 0, 255));
    painter().setColour(MenuPainter::Separator, formats::colourOf(0, 255, 0));
    menu->popup(QPoint(0, 0));
    QAction* item = window->menuItem(QStringLiteral("全选"));
    // Makes the item active before the grab so that it is drawn highlighted.
    menu->setActiveAction(item);
    const QImage image = menu->grab().toImage();
    menu->hide();
    const QRect r = menu->actionGeometry(item);
    // More than half of the item must be highlight red. More than one item-width of blue pixels
    // shows the border was drawn.
    EXPECT_GT(testing_support::pixelsNear(image, r, Qt::red), r.width() * r.height() / 2);
    EXPECT_GT(testing_support::pixelsNear(image, r, Qt::blue), r.width());
    // The edit menu's second action must be a separator; the ASSERT guards the index used below.
    const QAction* separator = menu->actions().at(1);
    ASSERT_TRUE(separator->isSeparator());
    // const_cast because actionGeometry takes a non-const QAction pointer.
    EXPECT_GT(testing_support::pixelsNear(
                  image, menu->actionGeometry(const_cast<QAction*>(separator)), Qt::green),
              r.width() / 2);
}

TEST_F(MenuColoursTest, ItemsWithAnIconShowIt) {
    QMenu* menu = window->trayMenu;
    const QImage image = shown(menu);
    const auto column = [&](const QString& caption) {
        QAction* action = window->menuItem(caption);
        // A submenu caption has no item, so the submenu's own action is used instead.
        if (!action) action = window->submenu(caption)->menuAction();
        const QRect r = menu->actionGeometry(action);
        // A 24-pixel strip from x = 1 across the item's height.
        return image.copy(QRect(1, r.top(), 24, r.height()));
    };
    // "显示窗口" has an icon, "悬浮窗" none: the column behind them differs.
    EXPECT_NE(column(QStringLiteral("显示窗口")), column(QStringLiteral("悬浮窗")));
    EXPECT_FALSE(window->menuItem(QStringLiteral("显示窗口"))->icon().isNull());
    // An item from the edit menu shows that items without an icon have a null icon.
    EXPECT_TRUE(window->menuItem(QStringLiteral("全选"))->icon().isNull());
}

}  // namespace
