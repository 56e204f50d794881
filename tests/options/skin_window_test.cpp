// The skin: a picture file as the main window's background, its four layouts,
// the built-in title-strip picture and the stored path.
#include "options/skin_window.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "app/settings_store.h"
#include "support/app_fixture.h"
#include "support/feedback_answer.h"
#include "widgets/picture_button.h"

namespace {

using widgets::PictureLayout;

// 100 x 700 in four quarters: red, green above; blue, yellow below.
QByteArray quarteredPicture(const char* format = "PNG") {
    // Each quarter is 50 by 350 pixels, so the colour at any point shows which part of the picture
    // landed there.
    QImage image(100, 700, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 50, 350, Qt::red);
    p.fillRect(50, 0, 50, 350, Qt::green);
    p.fillRect(0, 350, 50, 350, Qt::blue);
    p.fillRect(50, 350, 50, 350, Qt::yellow);
    // Painting is ended before the image is encoded into the buffer.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Tests compare the window's bytes with a second call to this function, so repeated calls are
    // expected to give identical bytes.
    image.save(&buffer, format);
    return bytes;
}

// This path exists only in the fixture's file contents, which SetUp inserts after start().
const QString kPicturePath = QStringLiteral("/pictures/quarters.png");

class SkinTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The settings are written before start(), so the window reads them when it starts.
        testing_support::setSettings(fake, {testing_support::feedbackAnswerLine()});
        start();
        fake.files.contents.insert(kPicturePath, quarteredPicture());
    }

    // The title icon button is the only way a test here opens the skin window.
    SkinWindow* openSkinWindow() {
        window->titleIconButton->click();
        return widgets::findOpen<SkinWindow>();
    }

    // Chooses the file in the skin window's open dialog.
    void load(SkinWindow* skin, const QString& path) {
        // The answer is queued before the click, so the open dialog the button shows returns this
        // path.
        fake.dialogs.fileDialogAnswers << path;
        skin->openButton->click();
    }

    QImage shown() { return window->grab().toImage(); }

    // The main window without any skin.
    QImage plain() {
        // The current picture is kept and put back after the grab, so calling plain() leaves the
        // skin as it was.
        const QByteArray kept = window->backgroundPicture();
        window->setBackgroundPicture({});
        const QImage image = shown();
        window->setBackgroundPicture(kept);
        return image;
    }
};

TEST_F(SkinTest, IconButtonOpensTheWindowAndPutsTheTitlePictureBack) {
    EXPECT_TRUE(window->backgroundPicture().isEmpty());
    SkinWindow* skin = openSkinWindow();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->parentWidget(), window);
    EXPECT_FALSE(skin->isModal());
    EXPECT_EQ(skin->windowTitle(), QStringLiteral("皮肤设置"));
    EXPECT_TRUE(skin->stretchedRadio->isChecked());
    EXPECT_TRUE(skin->pathBox->text().isEmpty());

    QFile strip(QStringLiteral(":/title_strip.bmp"));
    ASSERT_TRUE(strip.open(QIODevice::ReadOnly));
    const QByteArray stripBytes = strip.readAll();
    // Opening the skin window sets the built-in title strip picture, even though the path box
    // stays empty.
    EXPECT_EQ(window->backgroundPicture(), stripBytes);
    // Drawn across the title strip, top-left.
    const QImage stripImage = QImage::fromData(stripBytes);
    // At (300, 2) the window matches the strip's own pixel at the same point, which shows the
    // strip is drawn unscaled from the top-left.
    EXPECT_EQ(shown().pixelColor(300, 2), stripImage.pixelColor(300, 2));

    // It replaces a loaded skin and brings a cleared one back; the layout stays.
    skin->tiledRadio->click();
    load(skin, kPicturePath);
    EXPECT_EQ(window->backgroundPicture(), quarteredPicture());
    window->titleIconButton->click();
    EXPECT_EQ(window->backgroundPicture(), stripBytes);
    skin->clearButton->click();
    EXPECT_TRUE(window->backgroundPicture().isEmpty());
    window->titleIconButton->click();
    EXPECT_EQ(window->backgroundPicture(), stripBytes);
    EXPECT_EQ(window->pictureLayout(), PictureLayout::Tiled);
}

TEST_F(SkinTest, EachLayoutPlacesThePicture) {
    struct Spot {
        QPoint at;
        QColor colour;  // invalid: the window's own background
    };
    struct Case {
        const char* name;
        // A pointer to a SkinWindow member, so each case clicks its own radio button on the same
        // window.
        QRadioButton* SkinWindow::*radio;
        PictureLayout layout;
        QList<Spot> spots;
    };
    // This is the window's own background colour, seen wherever the picture does not reach.
    const QColor sky(38, 176, 242);
    // Title strip at y = 2, below the status labels at y = 628; the editor covers the rest.
    const Case cases[] = {
        {"top-left",
         &SkinWindow::topLeftRadio,
         PictureLayout::TopLeft,
         {{{30, 2}, Qt::red},
          {{60, 2}, Qt::green},
          {{30, 628}, Qt::blue},
          {{60, 628}, Qt::yellow},
          {{150, 2}, sky},
          {{150, 628}, sky}}},
        {"tiled",
         &SkinWindow::tiledRadio,
         PictureLayout::Tiled,
         {{{130, 2}, Qt::red},
          {{160, 2}, Qt::green},
          {{130, 628}, Qt::blue},
          {{260, 628}, Qt::yellow},
          {{430, 2}, Qt::red}}},
        {"centred",
         &SkinWindow::centredRadio,
         PictureLayout::Centred,
         {{{350, 2}, Qt::red},
          {{400, 2}, Qt::green},
          {{350, 628}, Qt::blue},
          {{400, 628}, Qt::yellow},
          {{300, 2}, sky},
          {{500, 628}, sky}}},
        {"stretched",
         &SkinWindow::stretchedRadio,
         PictureLayout::Stretched,
         {{{300, 2}, Qt::red},
          {{700, 2}, Qt::green},
          {{300, 628}, Qt::blue},
          {{700, 628}, Qt::yellow}}},
    };
    SkinWindow* skin = openSkinWindow();
    ASSERT_TRUE(skin);
    load(skin, kPicturePath);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (skin->*c.radio)->click();
        EXPECT_EQ(window->pictureLayout(), c.layout);
        const QImage image = shown();
        for (const Spot& s : c.spots)
            EXPECT_EQ(image.pixelColor(s.at), s.colour) << s.at.x() << "," << s.at.y();
    }
}

TEST_F(SkinTest, LoadingStoresThePathAndANewStartShowsNoSkin) {
    SkinWindow* skin = openSkinWindow();
    ASSERT_TRUE(skin);
    skin->clearButton->click();
    // std::nullopt answers the dialog as if it were cancelled. Neither the picture nor the stored
    // path may change.
    fake.dialogs.fileDialogAnswers << std::nullopt;
    skin->openButton->click();  // cancelled: nothing changes
    EXPECT_TRUE(window->backgroundPicture().isEmpty());
    EXPECT_TRUE(app::readSetting(app::settings::kSkinPicture).isEmpty());

    load(skin, kPicturePath);
    EXPECT_EQ(skin->pathBox->text(), kPicturePath);
    EXPECT_EQ(app::readSetting(app::settings::kSkinPicture), kPicturePath);
    // Loading the same path a second time leaves the stored value unchanged.
    load(skin, kPicturePath);  // the same again stores the same path
    EXPECT_EQ(app::readSetting(app::settings::kSkinPicture), kPicturePath);

    // The next start reads the settings file afresh: the path is still there,
    // but the window begins without a skin.
    skin->close();
    // The window is deleted and started again, so the settings are read from scratch and only the
    // stored path carries over.
    delete window;
    window = nullptr;
    start();
    EXPECT_EQ(app::readSetting(app::settings::kSkinPicture), kPicturePath);
    EXPECT_TRUE(window->backgroundPicture().isEmpty());
    EXPECT_EQ(shown(), plain());
}

// Bytes that are not a picture are still set as given and their path is still stored, but the
// window must draw exactly as it does with no skin, in each of the four layouts.
TEST_F(SkinTest, BytesThatAreNoPictureDrawNothing) {
    const QByteArray png = quarteredPicture();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text", "just some text, no picture"},
        {"empty file", {}},
        {"truncated", png.left(png.size() / 3)},
        {"header only", png.left(40)},
    };
    SkinWindow* skin = openSkinWindow();
    ASSERT_TRUE(skin);
    const QImage without = plain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("/pictures/%1").arg(QLatin1String(c.name));
        fake.files.contents.insert(path, c.bytes);
        for (QRadioButton* radio :
             {skin->topLeftRadio, skin->tiledRadio, skin->centredRadio, skin->stretchedRadio}) {
            radio->click();
            load(skin, path);
            EXPECT_EQ(window->backgroundPicture(), c.bytes);  // read back as set
            EXPECT_EQ(app::readSetting(app::settings::kSkinPicture), path);
            const QImage image = shown();
            // Only the truncated case skips the image comparison, because the rows that arrived
            // before the cut are still drawn.
            if (QByteArrayView(c.name) == "truncated") continue;  // its rows that came draw
            EXPECT_EQ(image, without);
        }
    }
}

// A layout chosen while no picture is loaded changes nothing on screen. It takes effect with the
// next load, which is why red then appears at x 350 as in the centred case.
TEST_F(SkinTest, LayoutWithoutPictureWaitsForTheNextOne) {
    SkinWindow* skin = openSkinWindow();
    ASSERT_TRUE(skin);
    skin->clearButton->click();
    const QImage without = shown();
    skin->clearButton->click();  // again: nothing changes
    skin->centredRadio->click();
    EXPECT_EQ(shown(), without);
    load(skin, kPicturePath);
    EXPECT_EQ(shown().pixelColor(350, 2), QColor(Qt::red));
}

}  // namespace
