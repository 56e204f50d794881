// The screenshot window: its menus, the full-screen capture, fitting the canvas
// to the picture, scrolling, clearing and both saves.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "platform/linux_platform.h"
#include "platform/picture_converter.h"
#include "platform/temp_folder.h"
#include "support/screenshot_fixture.h"

namespace {

using testing_support::ScreenshotTest;

// Separators come out as "-", and each caption keeps its ampersand and its trailing blanks, so a
// menu's whole layout compares as one list.
QStringList captions(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// The fixture has already opened the tool, so these are its sizes before any capture: the viewport
// stands 8 and 7 pixels into the client area, and the canvas sits one pixel inside it on each
// side, 599 - 2 = 597 wide and 442 - 2 = 440 high.
TEST_F(ScreenshotTest, OpensFromTheToolsMenuOwnedByTheMainWindowWithItsUnitsAtStart) {
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("截图工具"));
    EXPECT_EQ(tool->parentWidget(), window);
    // Outer 635 x 521: the menu bar and the area below it share the client size.
    EXPECT_EQ(tool->size(), QSize(627, 492));
    EXPECT_EQ(tool->menuBar->geometry(), QRect(0, 0, 627, tool->menuBar->height()));
    EXPECT_EQ(tool->clientArea->geometry(),
              QRect(0, tool->menuBar->height(), 627, 492 - tool->menuBar->height()));
    EXPECT_EQ(tool->viewport->geometry(), QRect(8, 7, 599, 442));
    EXPECT_EQ(tool->canvas->geometry(), QRect(1, 1, 597, 440));
    EXPECT_TRUE(tool->canvas->picture().isEmpty());
    // Before any fit both bars are disabled with the range 1 to 100; a later fit that needs no bar
    // leaves these settings as they are.
    for (QScrollBar* bar : {tool->horizontalBar, tool->verticalBar}) {
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(bar->minimum(), 1);
        EXPECT_EQ(bar->maximum(), 100);
    }
    EXPECT_EQ(tool->findChild<QScrollBar*>(QStringLiteral("横向滚动条")), tool->horizontalBar);
    EXPECT_EQ(tool->findChild<widgets::PictureBoard*>(QStringLiteral("画板1")), tool->canvas);
}

TEST_F(ScreenshotTest, MenuBarCaptionsKeepEveryBlank) {
    const QList<QAction*> menus = tool->menuBar->actions();
    // Exactly two top-level menus, capture first and save second; the menu indexes used in later
    // tests depend on this order.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(captions(menus), QStringList({QStringLiteral(" &J. 截  图         "),
                                            QStringLiteral(" &S. 保  存       ")}));
    EXPECT_EQ(captions(menus[0]->menu()->actions()),
              QStringList({QStringLiteral("&W. 窗口及部件截图         "),
                           QStringLiteral("&A. 全屏幕截图"), QStringLiteral("&Z. 指定区域截图"),
                           QStringLiteral("-"), QStringLiteral("&C. 清空图形区域")}));
    EXPECT_EQ(captions(menus[1]->menu()->actions()),
              QStringList({QStringLiteral("&B. 保存为BMP位图文件      "),
                           QStringLiteral("&G. 保存为JPG图形文件      ")}));
}

// The hook runs at the moment the snapshot is taken, so it records whether the tool was minimised
// then; afterwards the tool is restored, and the canvas takes the picture's own 800 x 600 at 0, 0
// instead of the starting 597 x 440.
TEST_F(ScreenshotTest, FullScreenCaptureIsTakenMinimisedAndShownAtNaturalSize) {
    bool minimisedAtSnapshot = false;
    fake.screenCapture.beforeScreenSnapshot = [&] { minimisedAtSnapshot = tool->isMinimized(); };
    fake.screenCapture.screen = fake::ScreenCapture::patternScreen({800, 600});
    // The menu item runs the capture.
    tool->menuBar->actions()[0]->menu()->actions()[1]->trigger();
    EXPECT_TRUE(minimisedAtSnapshot);
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_EQ(fake.screenCapture.screenSnapshots, 1);
    EXPECT_EQ(tool->canvas->picture(), formats::bmpBytes(fake.screenCapture.screen));
    EXPECT_EQ(canvasImage(), fake.screenCapture.screen);
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 800, 600));
}

// One capture size and which scroll bars the fit leaves enabled.
struct FitCase {
    const char* name;
    QSize picture;
    bool horizontal, vertical;  // enabled afterwards
};

// A bar is enabled only when the picture is longer than the 599 x 442 viewport in that direction;
// then its value goes to 1 and its maximum to the overflow, so 600 wide gives 600 - 599 = 1 and
// 1280 wide gives 681.
TEST_F(ScreenshotTest, FitEnablesABarOnlyForALongerPicture) {
    const FitCase cases[] = {
        {"viewport size", {599, 442}, false, false}, {"one wider", {600, 442}, true, false},
        {"one higher", {599, 443}, false, true},     {"larger both ways", {1280, 1024}, true, true},
        {"smaller", {300, 200}, false, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the range 1 to 100 at value 50, so a bar the fit leaves disabled
        // shows that its settings were not touched.
        tool->horizontalBar->setRange(1, 100);
        tool->verticalBar->setRange(1, 100);
        tool->horizontalBar->setValue(50);
        tool->verticalBar->setValue(50);
        captureScreenOfSize(c.picture);
        EXPECT_EQ(tool->canvas->geometry(), QRect(QPoint(0, 0), c.picture));
        EXPECT_EQ(tool->horizontalBar->isEnabled(), c.horizontal);
        EXPECT_EQ(tool->verticalBar->isEnabled(), c.vertical);
        if (c.horizontal) {
            EXPECT_EQ(tool->horizontalBar->value(), 1);
            EXPECT_EQ(tool->horizontalBar->maximum(), c.picture.width() - 599);
        } else {
            EXPECT_EQ(tool->horizontalBar->value(), 50);
            EXPECT_EQ(tool->horizontalBar->maximum(), 100);
        }
        if (c.vertical) {
            EXPECT_EQ(tool->verticalBar->value(), 1);
            EXPECT_EQ(tool->verticalBar->maximum(), c.picture.height() - 442);
        } else {
            EXPECT_EQ(tool->verticalBar->value(), 50);
        }
    }
}

// The maxima 681 = 1280 - 599 and 582 = 1024 - 442 and the values 200 and 300 stay from the large
// capture; the small one only disables the bars and resizes the canvas.
TEST_F(ScreenshotTest, ASmallCaptureAfterALargeOneDisablesTheBarsAndKeepsTheirSettings) {
    captureScreenOfSize({1280, 1024});
    tool->horizontalBar->setValue(200);
    tool->verticalBar->setValue(300);
    captureScreenOfSize({320, 240});
    EXPECT_FALSE(tool->horizontalBar->isEnabled());
    EXPECT_FALSE(tool->verticalBar->isEnabled());
    EXPECT_EQ(tool->horizontalBar->value(), 200);
    EXPECT_EQ(tool->horizontalBar->maximum(), 681);
    EXPECT_EQ(tool->verticalBar->value(), 300);
    EXPECT_EQ(tool->verticalBar->maximum(), 582);
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 320, 240));
}

// The canvas stands at 0, 0 right after a fit even though the bars read 1; a value set afterwards
// moves it to minus that value. At the vertical maximum, 582, the picture's last row lands on the
// viewport's bottom edge: 1024 - 582 = 442.
TEST_F(ScreenshotTest, ScrollingMovesTheCanvasByTheNegatedPosition) {
    captureScreenOfSize({1280, 1024});
    EXPECT_EQ(tool->canvas->pos(), QPoint(0, 0));  // the bars stand at 1 after a fit
    tool->horizontalBar->setValue(40);
    EXPECT_EQ(tool->canvas->pos(), QPoint(-40, 0));
    tool->verticalBar->setValue(582);
    EXPECT_EQ(tool->canvas->pos(), QPoint(-40, -582));
    tool->horizontalBar->setValue(1);
    EXPECT_EQ(tool->canvas->pos(), QPoint(-1, -582));
    EXPECT_EQ(tool->canvas->size(), QSize(1280, 1024));
}

// Clearing collapses the canvas to 0 x 0 and disables the bars, while the bar value 7, the maximum
// 681 and the picture bytes all remain.
TEST_F(ScreenshotTest, ClearHidesThePictureAndDisablesTheBarsWithoutDroppingIt) {
    captureScreenOfSize({1280, 1024});
    tool->horizontalBar->setValue(7);
    const QByteArray picture = tool->canvas->picture();
    tool->onClearPictureMenuItem();
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(tool->horizontalBar->isEnabled());
    EXPECT_FALSE(tool->verticalBar->isEnabled());
    EXPECT_EQ(tool->horizontalBar->value(), 7);
    EXPECT_EQ(tool->horizontalBar->maximum(), 681);
    EXPECT_EQ(tool->canvas->picture(), picture);
    // The next capture gives the canvas its size back.
    captureScreenOfSize({100, 80});
    EXPECT_EQ(tool->canvas->geometry(), QRect(0, 0, 100, 80));
}

// The BMP save shows one save dialog whose filter is written as description, bar, pattern, then
// stores the canvas bytes as they are; decoding them gives back the captured screen.
TEST_F(ScreenshotTest, SaveAsBmpWritesThePicturesBytes) {
    captureScreenOfSize({640, 480});
    fake.dialogs.fileDialogAnswers << QStringLiteral("/home/u/shot.bmp");
    tool->onSaveAsBmpMenuItem();
    ASSERT_EQ(fake.dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest& shown = fake.dialogs.fileDialogs[0];
    EXPECT_EQ(shown.kind, platform::FileDialogKind::Save);
    EXPECT_EQ(shown.title, QStringLiteral("保存图形文件"));
    EXPECT_EQ(shown.filter, QStringLiteral("BMP位图文件|*.bmp"));
    EXPECT_EQ(shown.defaultExtension, QStringLiteral("*.bmp"));
    EXPECT_EQ(fake.files.contents.value(QStringLiteral("/home/u/shot.bmp")),
              tool->canvas->picture());
    EXPECT_EQ(
        QImage::fromData(fake.files.contents.value(QStringLiteral("/home/u/shot.bmp")), "BMP"),
        fake.screenCapture.screen);
}

// Each JPG save first writes the canvas bytes to one fixed temporary path and hands that file to
// the converter with the chosen target and quality 80; two saves write the same path twice, and
// the file is not removed afterwards.
TEST_F(ScreenshotTest, SaveAsJpgConvertsThroughTheSameTemporaryFileEachTime) {
    captureScreenOfSize({640, 480});
    // Cleared after the capture so that only the saves' writes are counted.
    fake.files.writes.clear();
    const QString temporary = QStringLiteral("/run/user/1000/ImageA.tmp");
    for (const QString& target :
         {QStringLiteral("/home/u/a.jpg"), QStringLiteral("/home/u/b.jpg")}) {
        SCOPED_TRACE(target.toStdString());
        fake.dialogs.fileDialogAnswers << target;
        tool->onSaveAsJpgMenuItem();
        const platform::FileDialogRequest& shown = fake.dialogs.fileDialogs.last();
        EXPECT_EQ(shown.filter, QStringLiteral("JPG图形文件|*.jpg"));
        EXPECT_EQ(shown.defaultExtension, QStringLiteral("*.jpg"));
        ASSERT_FALSE(fake.pictureConverter.calls.isEmpty());
        const fake::PictureConverter::Call& call = fake.pictureConverter.calls.last();
        EXPECT_EQ(call.source, temporary);
        EXPECT_EQ(call.target, target);
        EXPECT_FALSE(call.first);
        EXPECT_EQ(call.quality, 80);
        EXPECT_TRUE(call.third);
        EXPECT_EQ(call.fourth, 0);
        EXPECT_EQ(call.sourceBytes, tool->canvas->picture());
    }
    EXPECT_EQ(fake.files.writes, QStringList({temporary, temporary}));
    EXPECT_TRUE(fake.files.contents.contains(temporary));  // left behind
}

// A temporary file that could not be written holds an earlier picture: nothing is
// converted from it.
TEST_F(ScreenshotTest, SaveAsJpgConvertsNothingWhenThePictureCannotBeWritten) {
    const QString temporary = QStringLiteral("/run/user/1000/ImageA.tmp");
    fake.files.contents[temporary] = "an earlier picture";
    // The fake refuses writes to this path, so its earlier content stays; the converter must not
    // be called at all rather than be fed those old bytes.
    fake.files.unwritable << temporary;
    captureScreenOfSize({64, 48});
    fake.dialogs.fileDialogAnswers << QStringLiteral("/home/u/a.jpg");
    tool->onSaveAsJpgMenuItem();
    EXPECT_TRUE(fake.pictureConverter.calls.isEmpty());
}

// No answers are queued, so both dialogs come back cancelled: both are still shown, but nothing is
// written or converted.
TEST_F(ScreenshotTest, CancelledSavesWriteNothing) {
    captureScreenOfSize({64, 48});
    fake.files.writes.clear();
    tool->onSaveAsBmpMenuItem();
    tool->onSaveAsJpgMenuItem();
    EXPECT_EQ(fake.dialogs.fileDialogs.size(), 2);
    EXPECT_TRUE(fake.files.writes.isEmpty());
    EXPECT_TRUE(fake.pictureConverter.calls.isEmpty());
}

// With captures unavailable, each of the three capture items shows a message, the first naming
// X11, and none takes a snapshot, minimises the tool or fills the canvas.
TEST_F(ScreenshotTest, WithoutAScreenToCaptureEachCaptureSaysSoAndTakesNothing) {
    fake.screenCapture.captureAvailable = false;
    tool->onFullScreenCaptureMenuItem();
    tool->onRegionCaptureMenuItem();
    tool->onWindowCaptureMenuItem();
    ASSERT_EQ(fake.dialogs.messageBoxes.size(), 3);
    EXPECT_TRUE(fake.dialogs.messageBoxes[0].text.contains(QStringLiteral("X11")));
    EXPECT_EQ(fake.screenCapture.screenSnapshots, 0);
    EXPECT_FALSE(tool->isMinimized());
    EXPECT_TRUE(tool->canvas->picture().isEmpty());
}

// The Linux converter and temporary folder behind the JPG save, on real files.
TEST_F(ScreenshotTest, SavedJpgOpensAsAJpegOfThePicturesSize) {
    // The runtime folder is a fresh directory made owner-only; the real temporary folder places
    // its file in it, as the check at the end shows.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    platform::LinuxFiles files;
    // Real file access replaces the fake files for this test, while dialogs, system, shell and
    // appearance stay fake; the converter and temporary folder are the Linux ones.
    platform::install({&fake.dialogs, &files, &fake.system, &fake.shell, &fake.appearance});
    platform::installService<platform::PictureConverter>(&platform::linuxPictureConverter());
    platform::installService<platform::TempFolder>(&platform::linuxTempFolder());

    captureScreenOfSize({703, 517});
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("shot.jpg"));
    fake.dialogs.fileDialogAnswers << target;
    tool->onSaveAsJpgMenuItem();
    // The variable is restored right after the save, before any check below can end the test
    // early.
    qputenv("XDG_RUNTIME_DIR", oldRuntime);

    // The reader looks at the header only: the format shows the converter wrote a JPEG, and the
    // size shows it kept 703 x 517; the temporary file still holds the canvas bytes.
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(703, 517));
    QFile temporary(runtime.filePath(QStringLiteral("ImageA.tmp")));
    ASSERT_TRUE(temporary.open(QIODevice::ReadOnly));
    EXPECT_EQ(temporary.readAll(), tool->canvas->picture());
}

}  // namespace
