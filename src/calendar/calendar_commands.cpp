// 工具 > 农历日历.
#include "app/main_window.h"
#include "calendar/calendar_window.h"

void MainWindow::onCalendarMenuItem() {
    platform::openWindow<CalendarWindow>(this, platform::Modality::Modeless);
}
