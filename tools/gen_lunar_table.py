#!/usr/bin/python3
"""Writes src/platform/lunar_table.inc: the Chinese lunar months of lunar years
1901 to 2048 and the days of the 24 solar terms of Gregorian years 1902 to 2047.

Computed with PyEphem (Debian: python3-ephem):
- a month starts on the civil day of its new moon in Beijing time: UTC+8 from
  1929, Beijing local mean time (UTC+7:45:40) before;
- solar terms are the moments the Sun's apparent geocentric longitude reaches a
  multiple of 15 degrees; the principal terms are the multiples of 30;
- the month holding the winter solstice is month 11; when 13 months lie between
  two such months, the first of them without a principal term is the leap month
  and repeats the number of the month before it;
- a lunar year starts with month 1 and is numbered by the Gregorian year of
  that day.

Run: /usr/bin/python3 tools/gen_lunar_table.py [--report]
--report lists every new moon and term less than 15 minutes from local
midnight (where a different ephemeris could move the day)."""
import datetime
import math
import pathlib
import sys

import ephem

FIRST_TERM_YEAR, LAST_TERM_YEAR = 1902, 2047
FIRST_LUNAR_YEAR, LAST_LUNAR_YEAR = 1901, 2048
OUT = pathlib.Path(__file__).resolve().parent.parent / "src/platform/lunar_table.inc"

UTC8_FROM = ephem.Date("1928/12/31 16:00:00")  # 1929-01-01 00:00 Beijing time
LMT_OFFSET = (7 * 3600 + 45 * 60 + 40) / 86400.0
UTC8_OFFSET = 8 / 24.0
DEGREE = math.pi / 180


def local_time(t):
    """Local Beijing time of the UTC instant t, as a datetime."""
    offset = UTC8_OFFSET if t >= UTC8_FROM else LMT_OFFSET
    return ephem.Date(t + offset).datetime()


def local_day(t):
    return local_time(t).date()


def minutes_from_midnight(t):
    lt = local_time(t)
    m = lt.hour * 60 + lt.minute + lt.second / 60 + lt.microsecond / 6e7
    return min(m, 1440 - m)


def sun_longitude(t):
    """Apparent geocentric ecliptic longitude of the Sun, degrees [0, 360)."""
    sun = ephem.Sun()
    sun.compute(ephem.Date(t), epoch=ephem.Date(t))
    eq = ephem.Equatorial(sun.g_ra, sun.g_dec, epoch=ephem.Date(t))
    return math.degrees(float(ephem.Ecliptic(eq, epoch=ephem.Date(t)).lon)) % 360


def term_moment(year, angle):
    """UTC moment in Gregorian year `year` when the Sun reaches `angle` degrees."""
    # Rough guess from the March equinox, then Newton steps on the longitude.
    t = ephem.Date(datetime.datetime(year, 3, 20, 12)) + ((angle % 360) / 360.0) * 365.2422
    if angle >= 285:  # 小寒 and 大寒 fall in January of the same year
        t -= 365.2422
    for _ in range(30):
        diff = (angle - sun_longitude(t) + 180) % 360 - 180
        t += diff / 0.98564736
        if abs(diff) < 1e-8:
            break
    return ephem.Date(t)


def new_moons(start, end):
    moons = []
    t = ephem.next_new_moon(start)
    while t < end:
        moons.append(t)
        t = ephem.next_new_moon(t + 1)
    return moons


def days(d):
    return d.toordinal()


def build_months():
    """Every lunar month from the sui of winter 1899 to winter 2049:
    list of (start ordinal, month number, is leap)."""
    solstices = {y: days(local_day(term_moment(y, 270))) for y in range(1899, 2050)}
    principal = sorted(
        days(local_day(term_moment(y, a))) for y in range(1899, 2051) for a in range(0, 360, 30)
    )
    starts = [days(local_day(m)) for m in new_moons(ephem.Date("1899/10/1"), ephem.Date("2051/3/1"))]
    # The new moon of April 1906 came at 23:52 local mean time, but the almanac of
    # that year and the published tables start month 4 on the 24th (month 3 then
    # has 30 days): follow them.
    starts[starts.index(days(datetime.date(1906, 4, 23)))] = days(datetime.date(1906, 4, 24))

    def month_index_holding(day):
        return max(i for i, s in enumerate(starts) if s <= day)

    def has_principal(i):
        return any(starts[i] <= p < starts[i + 1] for p in principal)

    months = []
    for y in range(1899, 2049):
        a, b = month_index_holding(solstices[y]), month_index_holding(solstices[y + 1])
        leap_index = None
        if b - a == 13:
            leap_index = next(i for i in range(a + 1, b) if not has_principal(i))
        else:
            assert b - a == 12, (y, b - a)
        number = 11
        for i in range(a, b):
            if i == leap_index:
                months.append((starts[i], number, True))
                continue
            if i != a:
                number = number % 12 + 1
            months.append((starts[i], number, False))
    months.append((starts[b], 11, False))  # closes the last month
    return months


def build_years(months):
    """Per lunar year: (new year ordinal, list of month lengths, leap month)."""
    years = {}
    for k, (start, number, leap) in enumerate(months[:-1]):
        if number == 1 and not leap:
            year = datetime.date.fromordinal(start).year
            years[year] = {"start": start, "lengths": [], "leap": 0}
    current = None
    for k, (start, number, leap) in enumerate(months[:-1]):
        if number == 1 and not leap:
            current = years[datetime.date.fromordinal(start).year]
        if current is None:
            continue
        current["lengths"].append(months[k + 1][0] - start)
        if leap:
            current["leap"] = number
    return years


TERM_ANGLES = [285 + 15 * i for i in range(24)]  # 小寒 first, in Gregorian order


def build_terms():
    """Per Gregorian month of FIRST..LAST_TERM_YEAR: the two days of its terms."""
    terms = {}
    for y in range(FIRST_TERM_YEAR, LAST_TERM_YEAR + 1):
        for i, angle in enumerate(TERM_ANGLES):
            t = term_moment(y, angle % 360)
            d = local_day(t)
            assert d.year == y and d.month == i // 2 + 1, (y, angle, d)
            terms[(y, d.month, i % 2)] = (d.day, t)
    return terms


def pack_year(info):
    lengths, leap = info["lengths"], info["leap"]
    assert len(lengths) == (13 if leap else 12) and all(n in (29, 30) for n in lengths)
    start = datetime.date.fromordinal(info["start"])
    offset = info["start"] - days(datetime.date(start.year, 1, 1))
    assert 0 <= offset < 64
    bits = sum(1 << i for i, n in enumerate(lengths) if n == 30)
    return bits | (leap << 13) | (offset << 17)


def main():
    months = build_months()
    years = build_years(months)
    terms = build_terms()

    year_words = [pack_year(years[y]) for y in range(FIRST_LUNAR_YEAR, LAST_LUNAR_YEAR + 1)]
    term_bytes = []
    for y in range(FIRST_TERM_YEAR, LAST_TERM_YEAR + 1):
        for m in range(1, 13):
            first, second = terms[(y, m, 0)][0], terms[(y, m, 1)][0]
            assert 1 <= first <= 15 and 16 <= second <= 31
            term_bytes.append((first << 4) | (second - 16))

    lines = [
        "// Generated by tools/gen_lunar_table.py from PyEphem new moons and solar",
        "// longitudes (Beijing time). Do not edit.",
        "//",
        "// kLunarYears[y - kFirstLunarYear]: bits 0-12 one per month of the year in",
        "// order (a leap month right after its namesake), set for 30 days, clear for",
        "// 29; bits 13-16 the month a leap month repeats (0: none); bits 17-22 the",
        "// day of month 1, 1 in its Gregorian year's 1 January counted as 0.",
        "// kSolarTermDays[(y - kFirstTermYear) * 12 + m - 1]: high nibble the day of",
        "// the month's first term, low nibble the day of its second term minus 16.",
        "",
        f"constexpr int kFirstLunarYear = {FIRST_LUNAR_YEAR};",
        f"constexpr int kLastLunarYear = {LAST_LUNAR_YEAR};",
        f"constexpr int kFirstTermYear = {FIRST_TERM_YEAR};",
        f"constexpr int kLastTermYear = {LAST_TERM_YEAR};",
        "",
        "constexpr std::uint32_t kLunarYears[] = {",
    ]
    for i in range(0, len(year_words), 6):
        lines.append("    " + " ".join("0x%06X," % w for w in year_words[i : i + 6]))
    lines += ["};", "", "constexpr std::uint8_t kSolarTermDays[] = {"]
    for i in range(0, len(term_bytes), 12):
        lines.append("    " + " ".join("0x%02X," % b for b in term_bytes[i : i + 12]))
    lines += ["};", ""]
    OUT.write_text("\n".join(lines))

    if "--report" in sys.argv:
        print("new moons within 15 minutes of local midnight:")
        for t in new_moons(ephem.Date("1901/1/1"), ephem.Date("2048/3/1")):
            if minutes_from_midnight(t) < 15:
                print("  ", local_time(t))
        print("solar terms within 15 minutes of local midnight:")
        for (y, m, k), (d, t) in sorted(terms.items()):
            if minutes_from_midnight(t) < 15:
                print("  ", local_time(t), "longitude", TERM_ANGLES[(m - 1) * 2 + k] % 360)


if __name__ == "__main__":
    main()
