/*
 * Draws menus and menu bars in the painter's colour scheme by wrapping the Fusion style in a proxy
 * style. MenuPainter owns that style and the colours, and MenuStyle reads the colours back through
 * a reference at every paint. attach hands the style to a menu and its submenus and keeps them
 * listed. The panel paints the page and the icon column's gradient, and each item then draws its
 * highlight, icon or check mark, text, shortcut and submenu arrow over it. Changing the scheme or
 * one colour repaints the listed menus that are visible, and the destructor gives the menus back
 * their default style.
 */
#include "widgets/menu_painter.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <array>

namespace widgets {
namespace {

// The icon column at the left of every menu.
constexpr int kBarWidth = 26;
// The minimum height of an item; separators take kSeparatorHeight instead.
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 7;
constexpr int kTextGap = 8;
// Room kept at the right of each item's text for the submenu arrow, which sits 10 px in from the
// item's right edge.
constexpr int kArrowRoom = 20;

// Blends channel by channel, taking share of colour and the rest from with, and the result is
// fully opaque. For example, share 0.15 with white turns a channel of 0 into 0.85.
QColor mix(const QColor& colour, const QColor& with, qreal share) {
    return QColor::fromRgbF(colour.redF() * share + with.redF() * (1 - share),
                            colour.greenF() * share + with.greenF() * (1 - share),
                            colour.blueF() * share + with.blueF() * (1 - share));
}

// Menu metrics, panels and items are redrawn from the painter's colours, and everything else falls
// through to Fusion. The painter owns this style, so the reference it keeps stays valid for the
// style's whole life.
class MenuStyle : public QProxyStyle {
public:
    explicit MenuStyle(const MenuPainter& painter)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), painter_(painter) {}

    // A 1 px panel frame, 2 px above and below the items and none at the sides. Submenus open
    // flush against their parent instead of overlapping it.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_MenuPanelWidth:
                return 1;
            case PM_MenuHMargin:
                return 0;
            case PM_MenuVMargin:
                return 2;
            case PM_SubMenuOverlap:
                return 0;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Normal items get half the icon column's width added (13 px) and are at least 22 px tall. A
    // separator keeps Fusion's width but is exactly 7 px tall.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type != CT_MenuItem) return s;
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
            return {s.width(), kSeparatorHeight};
        return {s.width() + kBarWidth / 2, qMax(s.height(), kItemHeight)};
    }

    // PE_PanelMenu paints the page under the whole menu, so item drawing can leave the page and
    // the column alone. The frame is a 1 px outline in the Base colour, kept inside the rect.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        switch (element) {
            case PE_PanelMenu:
                drawPage(p, option->rect, option->rect);
                return;
            case PE_FrameMenu:
                p->setPen(colour(MenuPainter::Base));
                p->setBrush(Qt::NoBrush);
                p->drawRect(option->rect.adjusted(0, 0, -1, -1));
                return;
            default:
                QProxyStyle::drawPrimitive(element, option, p, widget);
        }
    }

    // Elements without a menu-item option fall back to Fusion, as does every element not handled
    // here.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        switch (element) {
            case CE_MenuEmptyArea:
                return;  // the panel below the items has drawn it
            case CE_MenuItem:
                if (item) return drawItem(p, *item);
                break;
            case CE_MenuBarItem:
                if (item) return drawBarItem(p, *item);
                break;
            case CE_MenuBarEmptyArea:
                p->fillRect(option->rect, painter_.pageColour());
                return;
            default:
                break;
        }
        QProxyStyle::drawControl(element, option, p, widget);
    }

private:
    QColor colour(MenuPainter::Role role) const { return formats::toQColor(painter_.colour(role)); }

    QColor textColour(const QStyleOption& option) const {
        return colour(option.state & State_Enabled ? MenuPainter::Text : MenuPainter::DisabledText);
    }

    // The page and the icon column's gradient under `area`, the column being
    // at the left of `menu`.
    void drawPage(QPainter* p, const QRect& area, const QRect& menu) const {
        p->fillRect(area, painter_.pageColour());
        const QRect bar =
            QRect(menu.left(), area.top(), kBarWidth, area.height()).intersected(area);
        // One solid column per pixel: far cheaper to fill than a gradient brush.
        const std::array<QColor, kBarWidth>& columns = barColumns();
        // The bar is clipped both to the menu's first 26 px and to the area, so x - menu.left()
        // always stays within 0..25.
        for (int x = bar.left(); x <= bar.right(); ++x)
            p->fillRect(x, bar.top(), 1, bar.height(), columns[x - menu.left()]);
    }

    // The icon column's gradient, worked out once for the colours in force.
    const std::array<QColor, kBarWidth>& barColumns() const {
        // The columns are rebuilt when either gradient colour has changed, or on the first call,
        // when columns_[0] is still a default, invalid QColor.
        const QColor from = colour(MenuPainter::GradientBar1),
                     to = colour(MenuPainter::GradientBar2);
        if (from != barFrom_ || to != barTo_ || !columns_[0].isValid()) {
            // Column x takes (x + 0.5) / 26 of the second colour: about 2% at column 0 and 98% at
            // column 25, so the column runs from GradientBar1 on the left to GradientBar2 on the
            // right.
            for (int x = 0; x < kBarWidth; ++x) columns_[x] = mix(to, from, (x + 0.5) / kBarWidth);
            barFrom_ = from;
            barTo_ = to;
        }
        return columns_;
    }

    void drawHighlight(QPainter* p, const QRect& area, bool submenuOpen) const {
        // The fill sits 1 px in from the left and 2 px in from the right. The stroked outline
        // reaches one pixel past r's right and bottom, so it still stays inside the item.
        const QRect r = area.adjusted(1, 0, -2, -1);
        // An item whose submenu is open, and any selected or pressed bar item, get the horizontal
        // gradient between the two highlight colours; any other selected item is filled solid.
        if (submenuOpen) {
            QLinearGradient gradient(r.left(), 0, r.right() + 1, 0);
            gradient.setColorAt(0, colour(MenuPainter::MenuBar1Highlight));
            gradient.setColorAt(1, colour(MenuPainter::MenuBar2Highlight));
            p->fillRect(r, gradient);
        } else {
            p->fillRect(r, colour(MenuPainter::Highlight));
        }
        p->setPen(colour(MenuPainter::HighlightBorder));
        p->setBrush(Qt::NoBrush);
        p->drawRect(r);
    }

    void drawItem(QPainter* p, const QStyleOptionMenuItem& item) const {
        const QRect& r = item.rect;
        // The page and the icon column under the item are the panel's, drawn first.
        const QRect menu = item.menuRect.isValid() ? item.menuRect : r;
        // Text starts 34 px right of the menu's left edge: the 26 px column plus an 8 px gap.
        const int textLeft = menu.left() + kBarWidth + kTextGap;
        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            p->setPen(colour(MenuPainter::Separator));
            const int y = r.center().y();
            // The separator line starts 4 px into that gap and stops 4 px short of the item's
            // right edge.
            p->drawLine(textLeft - kTextGap / 2, y, r.right() - 4, y);
            return;
        }
        const bool enabled = item.state & State_Enabled;
        const bool isSubmenu = item.menuItemType == QStyleOptionMenuItem::SubMenu;
        if (item.state & State_Selected)
            drawHighlight(p, r, isSubmenu && (item.state & State_Sunken));
        // An icon takes the column's place, and a check mark is drawn only for a checked item
        // without an icon. The icon is requested at 16 x 15 and centred by its device-independent
        // size, so a high-density pixmap is placed at its logical size.
        if (!item.icon.isNull()) {
            const QPixmap icon =
                item.icon.pixmap(QSize(16, 15), enabled ? QIcon::Normal : QIcon::Disabled);
            const QSize size = icon.deviceIndependentSize().toSize();
            p->drawPixmap(menu.left() + (kBarWidth - size.width()) / 2,
                          r.top() + (r.height() - size.height()) / 2, icon);
        } else if (item.checked) {
            p->setPen(textColour(item));
            p->drawText(QRect(menu.left(), r.top(), kBarWidth, r.height()), Qt::AlignCenter,
                        QStringLiteral("\u2713"));
        }
        p->setFont(item.font);
        p->setPen(textColour(item));
        QString label = item.text;
        QString shortcut;
        // Text after the first tab is the shortcut: Open, a tab and Ctrl+O draws Open at the left
        // and Ctrl+O at the right of the same rect.
        if (const qsizetype tab = label.indexOf(u'\t'); tab >= 0) {
            shortcut = label.mid(tab + 1);
            label.truncate(tab);
        }
        // The text rect ends 20 px short of the item's right edge, on every item, whether or not
        // it has an arrow.
        const QRect textRect(textLeft, r.top(), r.right() - kArrowRoom - textLeft, r.height());
        p->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, label);
        if (!shortcut.isEmpty()) p->drawText(textRect, Qt::AlignVCenter | Qt::AlignRight, shortcut);
        if (isSubmenu) {
            const int x = r.right() - 10, y = r.center().y();
            // save and restore keep the antialiasing and the brush from carrying over to later
            // items drawn with the same painter.
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setBrush(textColour(item));
            p->setPen(Qt::NoPen);
            p->drawPolygon(QPolygon({QPoint(x, y - 4), QPoint(x + 4, y), QPoint(x, y + 4)}));
            p->restore();
        }
    }

    void drawBarItem(QPainter* p, const QStyleOptionMenuItem& item) const {
        // The rect is cleared to the page colour first; a selected or pressed bar item then gets
        // the gradient highlight over it.
        p->fillRect(item.rect, painter_.pageColour());
        if (item.state & (State_Selected | State_Sunken)) drawHighlight(p, item.rect, true);
        p->setPen(textColour(item));
        p->drawText(item.rect, Qt::AlignCenter | Qt::TextShowMnemonic, item.text);
    }

    const MenuPainter& painter_;
    // The cached gradient columns and the colours they were built from; they are mutable because
    // the const drawing calls fill them.
    mutable std::array<QColor, kBarWidth> columns_;
    mutable QColor barFrom_, barTo_;
};

}  // namespace

// colours_ starts from defaultColours(). The style keeps a reference back to this painter and
// reads colours_ at each paint.
MenuPainter::MenuPainter()
    : colours_(defaultColours()), style_(std::make_unique<MenuStyle>(*this)) {}

MenuPainter::~MenuPainter() {
    // The menus may outlive the painter by a moment: hand them back their own style.
    for (const auto& menu : menus_)
        if (menu) menu->setStyle(nullptr);
}

QStyle* MenuPainter::style() const {
    return style_.get();
}

MenuPainter::Colours MenuPainter::defaultColours() {
    // Ten starting colours, one per slot of Colours, which is indexed by Role as colours_[Base]
    // shows.
    return {formats::colourOf(0, 96, 192),    formats::colourOf(0, 0, 0),
            formats::colourOf(128, 128, 128), formats::colourOf(255, 168, 255),
            formats::colourOf(255, 255, 255), formats::colourOf(0, 96, 192),
            formats::colourOf(255, 128, 192), formats::colourOf(255, 168, 255),
            formats::colourOf(88, 48, 224),   formats::colourOf(0, 136, 255)};
}

QColor MenuPainter::pageColour() const {
    // The page is the Base colour at 15% strength over white: a Base channel of 0 gives 0.85, and
    // a channel of 1 stays 1.
    return mix(formats::toQColor(colours_[Base]), Qt::white, 0.15);
}

void MenuPainter::attach(QMenu* menu) {
    // findChildren searches all descendants, so submenus parented under the menu at any depth get
    // the style too. Submenus added after this call are covered only when attached again.
    QList<QMenu*> all = menu->findChildren<QMenu*>();
    all.prepend(menu);
    for (QMenu* m : all) {
        m->setStyle(style_.get());
        menus_.append(m);
    }
}

void MenuPainter::setScheme(int scheme, const Colours& colours) {
    // Replaces the whole colour set at once and records the scheme number, then repaints.
    scheme_ = scheme;
    colours_ = colours;
    repaint();
}

void MenuPainter::setColour(Role which, formats::Colour colour) {
    // Only the low 24 bits of the value are kept.
    colours_[which] = colour & 0xFFFFFF;
    repaint();
}

void MenuPainter::repaint() {
    // Only menus that still exist and are visible are updated. The style reads colours_ at paint
    // time, so hidden menus show the new colours the next time they paint.
    for (const auto& menu : menus_)
        if (menu && menu->isVisible()) menu->update();
}

}  // namespace widgets
