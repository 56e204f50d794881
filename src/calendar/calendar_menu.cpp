// The menu items of this folder's windows.
#include "app/main_window.h"

QList<MenuBinding> MainWindow::calendarMenuTable() {
    return {
        {"农历日历", &MainWindow::onCalendarMenuItem},
    };
}
