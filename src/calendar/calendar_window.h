#pragma once
// The perpetual calendar: one Gregorian month with its lunar dates, festivals
// and solar terms, picked in a year box and a month box, beside a live clock.
// Modeless, owned by the main window; it keeps nothing once closed.

#include "widgets/form_window.h"

class QFrame;
class QLabel;
class QTimer;

namespace widgets {
class DrawingBoard;
class TransparentLabel;
class UpDownEdit;
}  // namespace widgets

class CalendarWindow : public widgets::FormWindow {
    Q_OBJECT
public:
    explicit CalendarWindow(QWidget* owner = nullptr);

    QFrame* topBar = nullptr;                           // 外形框1
    widgets::UpDownEdit* yearBox = nullptr;             // 编辑框1
    widgets::UpDownEdit* monthBox = nullptr;            // 编辑框2
    QLabel* headerLabel = nullptr;                      // 标签4
    QFrame* weekdayRow = nullptr;                       // 外形框2
    widgets::DrawingBoard* canvas = nullptr;            // 画板1
    widgets::TransparentLabel* clockCaption = nullptr;  // 透明标签1
    QLabel* clockLabel = nullptr;                       // 标签12
    QTimer* clockTimer = nullptr;                       // 时钟1

    // Today's year and month from one reading of the clock, then one drawing.
    void onCreated() override;
    void onYearBoxChanged();
    void onMonthBoxChanged();
    void onClockTimerTick();

    // Reads both boxes and draws their month, or shows why it cannot.
    void drawCalendarMonth();

private:
    void buildUnits();
};
