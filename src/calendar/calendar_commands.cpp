// 工具 > 农历日历.
#include "app/main_window.h"
#include "calendar/calendar_window.h"

// Opens the calendar modeless, with the main window as its owner.
void MainWindow::onCalendarMenuItem() {
    widgets::openWindow<CalendarWindow>(this, widgets::Modality::Modeless);
}
