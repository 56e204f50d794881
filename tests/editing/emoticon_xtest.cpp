// The palette on a real screen: both pages captured to the test artefacts, every
// caption drawn from the font itself (no missing-glyph boxes) and visible.

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "editing/emoticon_table.h"
#include "editing/emoticon_window.h"
#include "support/app_fixture.h"
#include "support/screen_checks.h"
#include "widgets/tab_page.h"
#include "widgets/transparent_label.h"

using testing_support::AppTest;
using testing_support::missingGlyphs;

namespace {

// Where a label draws its centred caption, in the palette's client coordinates.
QRect captionArea(const widgets::TransparentLabel* label, const QWidget* palette) {
    const QFontMetrics metrics(label->font());
    const QRect inLabel = QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignCenter,
        QSize(metrics.horizontalAdvance(label->caption()), metrics.height()), label->rect());
    return inLabel.translated(label->mapTo(palette, QPoint(0, 0)));
}

// Text is drawn in thin anti-aliased strokes, well darker than the page. The
// outer pixels are left out: a wide caption reaches over the grid's bars.
bool hasInk(const QImage& image, const QRect& area) {
    const QRect inner = area.adjusted(2, 0, -2, 0);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (image.valid(x, y) && qGray(image.pixel(x, y)) < 170) return true;
    return false;
}

class EmoticonScreenTest : public AppTest {};

TEST_F(EmoticonScreenTest, BothPagesShowEveryCaption) {
    start();
    window->menuItem(QStringLiteral("字符表情"))->trigger();
    EmoticonWindow* palette = widgets::findOpen<EmoticonWindow>();
    ASSERT_TRUE(palette);
    palette->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    palette->raise();

    const QTabBar* captions = palette->tabContainer->tabBar();
    for (int p = 0; p < editing::emoticons::kPageCount; ++p)
        EXPECT_EQ(missingGlyphs(captions->font(), palette->tabContainer->tabText(p)), QString());

    const QString folder = qEnvironmentVariable("TAVELUN_TEST_ARTEFACTS", QDir::tempPath());
    QDir().mkpath(folder);
    for (int p = 0; p < editing::emoticons::kPageCount; ++p) {
        palette->tabContainer->setCurrentIndex(p);
        palette->repaint();
        const auto labels = palette->page(p)->findChildren<widgets::TransparentLabel*>();
        ASSERT_EQ(labels.size(), p == 0 ? 81 : 26);

        // The screen as the user sees it, frame and title bar included.
        QScreen* screen = palette->screen();
        const QRect frame = palette->frameGeometry();
        const QPoint client = palette->mapToGlobal(QPoint(0, 0)) - frame.topLeft();
        QImage shot;
        const auto allDrawn = [&] {
            shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                       .toImage();
            for (const widgets::TransparentLabel* label : labels)
                if (!hasInk(shot, captionArea(label, palette).translated(client))) return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(allDrawn, 5000)) << "page " << p;
        const QString path = folder + QStringLiteral("/emoticon_palette_page%1.png").arg(p + 1);
        EXPECT_TRUE(shot.save(path)) << path.toStdString();

        for (const widgets::TransparentLabel* label : labels)
            EXPECT_EQ(missingGlyphs(label->font(), label->caption()), QString())
                << label->objectName().toStdString();
    }
}

}  // namespace
