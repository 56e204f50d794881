#pragma once
// Holidays, observances and traditional lunar festivals by date.

#include <QString>

#include "formats/date_code.h"

namespace calendar {

// The festival text of a day, its category digit first ("1" public holiday,
// "2" commemoration or observance, "3" traditional lunar festival), or empty.
// Gregorian rows match any valid date; lunar rows only dates the lunar table
// holds.
QString festivalNameForDate(formats::DateCode dateCode);

}  // namespace calendar
