// Options stored by earlier runs, applied as the main window starts.
#include "app/main_window.h"
#include "app/settings_store.h"
#include "options/feedback_window.h"
#include "platform/platform.h"

void MainWindow::showFeedbackIfUnanswered() {
    if (readSetting(settings::kFeedbackAnswered).isEmpty())
        platform::openWindow<FeedbackWindow>(nullptr, platform::Modality::Modal);
}

void MainWindow::applyStoredOptions() {
    // Only the values it knows.
    const QString style = readSetting(settings::kVisualStyle);
    if (style == QLatin1String("1") || style == QLatin1String("2") || style == QLatin1String("3"))
        platform::appearance().setVisualStyle(style.toInt());
    if (readSetting(settings::kStartMinimised) == settings::kOn) setWindowStateCode(2);
    if (readSetting(settings::kAlwaysOnTop) == settings::kOn) setAlwaysOnTop(true);
}
