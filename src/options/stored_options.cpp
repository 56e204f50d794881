// Options stored by earlier runs, applied as the main window starts.
#include "options/stored_options.h"

#include "app/main_window.h"
#include "app/settings_store.h"
#include "options/feedback_window.h"
#include "platform/platform.h"
#include "widgets/window_state.h"

namespace options {

// Any value other than exactly 1, 2 or 3, an empty one included, leaves visualStyle at 0. Each
// flag is on only when its stored value equals kOn.
StoredOptions readStoredOptions() {
    StoredOptions stored;
    const QString style = app::readSetting(app::settings::kVisualStyle);
    if (style == QLatin1String("1") || style == QLatin1String("2") || style == QLatin1String("3"))
        stored.visualStyle = style.toInt();
    stored.startMinimised = app::readSetting(app::settings::kStartMinimised) == app::settings::kOn;
    stored.alwaysOnTop = app::readSetting(app::settings::kAlwaysOnTop) == app::settings::kOn;
    return stored;
}

void applyOptions(MainWindow& main, const StoredOptions& options) {
    // Only options that are on are acted on; an option that is off undoes nothing already in
    // force.
    if (options.visualStyle != 0) platform::appearance().setVisualStyle(options.visualStyle);
    if (options.startMinimised) widgets::setDisplayState(&main, widgets::WindowState::Minimised);
    if (options.alwaysOnTop) main.setAlwaysOnTop(true);
}

}  // namespace options

void MainWindow::showFeedbackIfUnanswered() {
    // The feedback window opens, modal and without an owner, whenever the stored answer is empty.
    if (app::readSetting(app::settings::kFeedbackAnswered).isEmpty())
        widgets::openWindow<FeedbackWindow>(nullptr, widgets::Modality::Modal);
}

void MainWindow::applyStoredOptions() {
    options::applyOptions(*this, options::readStoredOptions());
}
