#pragma once
// A main window built as at start-up, on the fake platform: the welcome window's
// close timer is fired at once, the feedback window is answered unless the
// settings say it was. Tests reach units by their names.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <memory>

#include "app/main_window.h"
#include "support/fake_platform.h"

namespace testing_support {

// Puts a settings file (GBK bytes) in the fake program directory.
void setSettingsFile(fake::Platform& fake, const QByteArray& gbkBytes);
// Settings as "section/key=value" lines in UTF-8, written as a CR LF GBK file.
void setSettings(fake::Platform& fake, const QStringList& lines);

// Builds the main window and runs its created handler with the welcome window
// closed by its own close timer; answers the feedback window with "关闭" if it opens.
MainWindow* startMainWindow();

// Runs events until the editor's open has ended or shows its first lines.
void waitForOpenToShow(QPlainTextEdit* editor);

// The view a running open fills in the editor's place; null when none shows.
QPlainTextEdit* fillView(const QPlainTextEdit* editor);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the main window (after the test has put its settings in place).
    MainWindow* start();

    QPlainTextEdit* editor() const { return window->documentEditor; }

    fake::Platform fake;
    MainWindow* window = nullptr;
};

}  // namespace testing_support
