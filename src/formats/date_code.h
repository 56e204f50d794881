#pragma once
// A day as the integer year * 10000 + month * 100 + day (20090913).

#include <QDate>

namespace formats {

using DateCode = int;

inline DateCode dateCodeOf(int year, int month, int day) {
    return year * 10000 + month * 100 + day;
}

// The day named by the code's eight digits; an invalid QDate when they name no
// day (a negative code, more than eight digits, month 13, 30 February).
inline QDate dateOfCode(DateCode code) {
    if (code < 0 || code > 99999999) return {};
    return QDate(code / 10000, code / 100 % 100, code % 100);
}

}  // namespace formats
