#pragma once
// The main window started on the fake platform, with the screenshot tool opened
// from its "工具" menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "formats/picture.h"
#include "screenshot/screenshot_window.h"
#include "support/app_fixture.h"
#include "widgets/picture_board.h"

namespace testing_support {

class ScreenshotTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        start();
        window->menuItem(QStringLiteral("截图工具"))->trigger();
        tool = widgets::findOpen<ScreenshotWindow>();
        ASSERT_NE(tool, nullptr);
    }

    // A full-screen capture of a screen of that size.
    void captureScreenOfSize(QSize size) {
        fake.screenCapture.screen = fake::ScreenCapture::patternScreen(size);
        tool->onFullScreenCaptureMenuItem();
    }

    QImage canvasImage() const { return formats::decodePicture(tool->canvas->picture()); }

    ScreenshotWindow* tool = nullptr;
};

}  // namespace testing_support
