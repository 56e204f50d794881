/*
 * Test support that puts a fake settings file in place, starts the main window with its start-up
 * windows answered automatically, and waits for document opens. Each AppTest initialises the
 * program globals in SetUp and takes the program state down in a fixed order in TearDown.
 */
#include "support/app_fixture.h"

#include <QApplication>

#include "app/document_load.h"
#include "app/floating_window.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/splash_window.h"
#include "formats/gbk.h"
#include "options/feedback_window.h"
#include "support/modal_driver.h"

namespace testing_support {

void setSettingsFile(fake::Platform& fake, const QByteArray& gbkBytes) {
    fake.files.contents.insert(fake.settingsPath(), gbkBytes);
}

// Each line is "section/key=value". A header is written only when the section differs from the
// previous line's. For example, {"a/x=1", "a/y=2", "b/z=3"} gives
// "[a]\r\nx=1\r\ny=2\r\n[b]\r\nz=3\r\n".
void setSettings(fake::Platform& fake, const QStringList& lines) {
    QString text;
    QString section;
    for (const QString& line : lines) {
        const qsizetype slash = line.indexOf(u'/');
        const QString s = line.left(slash);
        if (s != section) {
            text += u'[' + s + QStringLiteral("]\r\n");
            section = s;
        }
        text += line.mid(slash + 1) + QStringLiteral("\r\n");
    }
    setSettingsFile(fake, formats::gbk::encode(text));
}

MainWindow* startMainWindow() {
    // The actions are registered before the window opens and run once the splash or feedback
    // window appears. The splash is closed through its own timer handler.
    whenOpen<SplashWindow>([](SplashWindow* splash) { splash->onCloseTimerTick(); });
    whenOpen<FeedbackWindow>([](FeedbackWindow* feedback) { feedback->onCloseButtonClicked(); },
                             200);
    return app::openMainWindow();
}

void waitForOpenToShow(QPlainTextEdit* editor) {
    // It loops while the open is still filling and no fill view has appeared yet.
    // WaitForMoreEvents blocks between events instead of spinning.
    while (app::document::isFilling(editor) && !fillView(editor))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QPlainTextEdit* fillView(const QPlainTextEdit* editor) {
    // The fill view is found by object name among the editor's direct children only.
    return editor->findChild<QPlainTextEdit*>(QStringLiteral("app::document::FillView"),
                                              Qt::FindDirectChildrenOnly);
}

void AppTest::SetUp() {
    app::initGlobals();
}

MainWindow* AppTest::start() {
    window = startMainWindow();
    return window;
}

void AppTest::TearDown() {
    // An answer prepared for a window that never came must not meet the next test's.
    cancelPendingActions();
    // Close every window the test left open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<widgets::FormWindow*>(w) && w != window) w->close();
    // Other form windows are closed before the main window is deleted.
    delete window;
    window = nullptr;
    // Reads of ended opens end before the fake files they read go.
    app::document::waitForReadsToEnd();
    QApplication::processEvents();
    // Objects queued with deleteLater are destroyed here, while the globals they may use still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::releaseGlobals();
}

}  // namespace testing_support
