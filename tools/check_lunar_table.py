#!/usr/bin/python3
"""Cross-checks src/platform/lunar_table.inc against sources independent of
PyEphem and prints every disagreement:
- lunar dates: ICU's Chinese calendar (Debian: python3-icu), day by day over
  1902-01-01 .. 2047-12-31;
- solar-term days: the Sun's apparent longitude by Meeus' low-precision
  formulas (about 0.01 degree, so only days with a term within about 20 minutes
  of midnight may legitimately differ; those are printed with the margin).

Run: /usr/bin/python3 tools/check_lunar_table.py

What it reports for the committed table, and why the table stands:
- ICU differs in 10 months. Seven are new moons within 15 minutes of midnight
  (1954-02-03, 1955-02-22, 1999-01-17, 2012-08-17, 2018-11-08, 2027-02-06,
  2030-02-03) where ICU's coarser lunar theory lands on the other day. The
  published new years of 1954, 2027 and 2030 (3 Feb, 6 Feb, 3 Feb) agree with
  the table. (1906 agrees: the new moon came at 23:52 local mean time, 00:06
  UTC+8; the generator follows the almanac of that year, month 4 on 24 April.)
  Three are leap months decided by a principal term minutes after
  midnight (谷雨 1917-04-21 00:03, 大暑 1922-07-24 00:05, 处暑 1987-08-24 00:09):
  the table's leap months 2 (1917), 5 (1922) and 6 (1987) are those of the
  official almanacs; ICU shifts the leap month.
- Meeus' formulas move 9 term days, each a term within 6 minutes of midnight,
  inside that method's own error.
- Closest calls of the ephemeris itself: 冬至 1951-12-22 23:59:57 and 大寒
  1979-01-20 23:59:50 (seconds from midnight; the table keeps PyEphem's day)."""
import datetime
import math
import pathlib
import re

import icu

INC = pathlib.Path(__file__).resolve().parent.parent / "src/platform/lunar_table.inc"


def read_table():
    text = INC.read_text()

    def const(name):
        return int(re.search(rf"{name} = (\d+);", text).group(1))

    def array(name):
        body = re.search(rf"{name}\[\] = \{{(.*?)\}};", text, re.S).group(1)
        return [int(v, 16) for v in re.findall(r"0x[0-9A-F]+", body)]

    return const("kFirstLunarYear"), array("kLunarYears"), const("kFirstTermYear"), array("kSolarTermDays")


def lunar_dates(first_year, words):
    """Gregorian date -> (lunar year, month, day, leap) for every day in the table."""
    out = {}
    for k, w in enumerate(words[:-1]):
        year = first_year + k
        leap = (w >> 13) & 0xF
        day = datetime.date(year, 1, 1) + datetime.timedelta(days=w >> 17)
        for slot in range(13 if leap else 12):
            length = 30 if w >> slot & 1 else 29
            if leap and slot == leap:
                month, is_leap = leap, True
            else:
                month, is_leap = (slot if leap and slot > leap else slot + 1), False
            for d in range(1, length + 1):
                out[day] = (year, month, d, is_leap)
                day += datetime.timedelta(days=1)
        nxt = datetime.date(year + 1, 1, 1) + datetime.timedelta(days=words[k + 1] >> 17)
        assert day == nxt, (year, day, nxt)
    return out


def icu_dates(first, last):
    cal = icu.Calendar.createInstance(icu.TimeZone.getGMT(), icu.Locale("zh_CN@calendar=chinese"))
    F = icu.UCalendarDateFields
    epoch = datetime.date(1970, 1, 1)
    day = first
    while day <= last:
        cal.setTime((day - epoch).days * 86400.0 + 43200.0)
        yield day, (
            cal.get(F.EXTENDED_YEAR) - 2637,
            cal.get(F.MONTH) + 1,
            cal.get(F.DATE),
            bool(cal.get(22)),  # UCAL_IS_LEAP_MONTH, not named by PyICU
        )
        day += datetime.timedelta(days=1)


def delta_t(y):
    """TT - UT in seconds (Espenak and Meeus' polynomials)."""
    if y < 1920:
        t = y - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    if y < 1941:
        t = y - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    if y < 1961:
        t = y - 1950
        return 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    if y < 1986:
        t = y - 1975
        return 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    t = y - 2000
    if y < 2005:
        return 63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3 + 0.000651814 * t**4 + 0.00002373599 * t**5
    return 62.92 + 0.32217 * t + 0.005589 * t**2


def meeus_sun_longitude(jd_ut):
    """Apparent longitude of the Sun (Meeus, Astronomical Algorithms ch. 25)."""
    year = 2000 + (jd_ut - 2451545.0) / 365.25
    T = (jd_ut + delta_t(year) / 86400 - 2451545.0) / 36525
    L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T * T
    M = math.radians(357.52911 + 35999.05029 * T - 0.0001537 * T * T)
    C = (
        (1.914602 - 0.004817 * T - 0.000014 * T * T) * math.sin(M)
        + (0.019993 - 0.000101 * T) * math.sin(2 * M)
        + 0.000289 * math.sin(3 * M)
    )
    omega = math.radians(125.04 - 1934.136 * T)
    return (L0 + C - 0.00569 - 0.00478 * math.sin(omega)) % 360


def meeus_term_moment(year, angle, offset_hours):
    """Local time (as a datetime) when the Sun reaches `angle`."""
    jd = 2451545.0 + (datetime.date(year, 3, 20).toordinal() - datetime.date(2000, 1, 1).toordinal())
    jd += ((angle - 0) % 360) / 360 * 365.2422
    if angle >= 285:
        jd -= 365.2422
    for _ in range(20):
        diff = (angle - meeus_sun_longitude(jd) + 180) % 360 - 180
        jd += diff / 0.98564736
    utc = datetime.datetime(2000, 1, 1, 12) + datetime.timedelta(days=jd - 2451545.0)
    return utc + datetime.timedelta(hours=offset_hours)


def main():
    first_lunar, words, first_term, term_bytes = read_table()
    ours = lunar_dates(first_lunar, words)
    first, last = datetime.date(1902, 1, 1), datetime.date(2047, 12, 31)

    runs = []
    for day, theirs in icu_dates(first, last):
        if ours[day] != theirs:
            if runs and runs[-1][1] == day - datetime.timedelta(days=1):
                runs[-1][1] = day
            else:
                runs.append([day, day, ours[day], theirs])
    print(f"ICU disagrees on {len(runs)} stretches:")
    for a, b, o, t in runs:
        print(f"  {a} .. {b} ({(b - a).days + 1} days): ours {o} ICU {t} (first day)")

    print("solar-term days differing from Meeus' low-precision Sun:")
    lmt = 7 + 45 / 60 + 40 / 3600
    for y in range(first_term, 2048):
        for m in range(1, 13):
            b = term_bytes[(y - first_term) * 12 + m - 1]
            for k, day in enumerate((b >> 4, (b & 0xF) + 16)):
                angle = (285 + 15 * ((m - 1) * 2 + k)) % 360
                lt = meeus_term_moment(y, angle, 8 if y >= 1929 else lmt)
                if lt.date() != datetime.date(y, m, day):
                    minutes = lt.hour * 60 + lt.minute
                    print(f"  {y}-{m:02}-{day:02} longitude {angle}: Meeus {lt} "
                          f"({min(minutes, 1440 - minutes)} min from midnight)")


if __name__ == "__main__":
    main()
