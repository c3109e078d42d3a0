#!/usr/bin/env python3
"""Writes the seed corpus in fuzz/corpus/ in the input form FuzzAge.cpp reads.

Each seed is a handful of calls around one theme: ages from ordinary and
awkward birth dates, month shifts across month ends and the calendar's ends,
the calendar's first and last days, invalid dates, the guidance bands, the
picker's records and code page 1254 text.
Run it by hand after changing the input form; libFuzzer grows the rest.
"""
import datetime
import pathlib
import struct

CALCULATE_AGE, SHIFT_MONTHS, DATE_TO_CALENDAR, CALENDAR_TO_DATE, TEXTS, RECORD, CODE_PAGE = range(7)
PICKER_TIME = 0.6182867477


def day(year, month, dom):
    return float(datetime.date(year, month, dom).toordinal() - 693594)


def date(value):
    """A raw double, so that every seed value is exact."""
    return bytes([0]) + struct.pack("<d", value)


def integer(value):
    return bytes([1]) + struct.pack("<i", value)


def birth(year, month, dom):
    d = day(year, month, dom)
    return d + PICKER_TIME if d >= 0 else d - PICKER_TIME


def age(birth_value, today):
    return bytes([CALCULATE_AGE]) + date(birth_value) + date(today + 1.0)


def shift(value, n):
    return bytes([SHIFT_MONTHS]) + date(value) + integer(n)


def to_calendar(value):
    return bytes([DATE_TO_CALENDAR]) + date(value)


def to_date(year, month, dom):
    return bytes([CALENDAR_TO_DATE, 1]) + struct.pack("<HHH", year, month, dom)


def texts(years, months, days, total_months):
    return bytes([TEXTS]) + b"".join(integer(v) for v in (years, months, days, total_months))


def record(value):
    return bytes([RECORD]) + date(value)


def code_page(text):
    return bytes([CODE_PAGE, len(text)]) + text


today = day(2025, 6, 10)
seeds = {
    "ages-ordinary": age(birth(1990, 6, 10), today) + age(birth(1990, 6, 11), today)
    + age(birth(2025, 6, 10), today) + age(birth(1900, 1, 1), today),
    "ages-leap-day": age(birth(2000, 2, 29), day(2025, 2, 27)) + age(birth(2000, 2, 29), day(2024, 2, 28))
    + age(birth(2000, 1, 31), day(2025, 5, 30)),
    "ages-future": age(birth(2026, 6, 10), today) + age(birth(2700, 6, 16), today)
    + age(birth(2700, 6, 17), today) + age(birth(9999, 12, 31), today),
    "ages-calendar-ends": age(birth(9990, 6, 10), day(9999, 12, 31)) + age(birth(9999, 6, 10), day(9999, 12, 31))
    + age(birth(1850, 1, 1), today) + age(birth(1, 1, 1), today),
    "shifts": shift(day(2024, 3, 31), -1) + shift(day(2024, 1, 31), 1) + shift(day(2024, 2, 29), -12)
    + shift(day(2024, 1, 15), -13) + shift(45818.25, -1) + shift(-18260.25, 1),
    "shifts-out-of-range": shift(day(1, 1, 31), -1) + shift(day(9999, 12, 1), 1)
    + shift(day(2025, 6, 10), -2147483648) + shift(day(2025, 6, 10), 2147483647),
    "calendar-ends": to_calendar(day(1, 1, 1)) + to_calendar(day(1, 1, 1) - 1) + to_calendar(day(9999, 12, 31))
    + to_calendar(day(9999, 12, 31) + 1) + to_calendar(-0.5) + to_calendar(-1.25),
    "calendar-not-numbers": to_calendar(float("nan")) + to_calendar(float("inf")) + to_calendar(-float("inf"))
    + age(float("nan"), today) + age(1e300, today),
    "dates": to_date(2024, 2, 29) + to_date(2023, 2, 29) + to_date(1900, 2, 29) + to_date(2000, 2, 29)
    + to_date(1, 1, 1) + to_date(9999, 12, 31) + to_date(0, 1, 1) + to_date(10000, 1, 1) + to_date(2025, 13, 1)
    + to_date(2025, 4, 31),
    "guidance-bands": b"".join(texts(3, 0, 0, m) for m in (35, 36, 47, 48, 59, 60, 66, 67, 68, 69, 70, 71, 72, 73)),
    "texts-extremes": texts(2147483647, -2147483648, 0, -2147483648) + texts(-1, 12, 32, 2147483647),
    "records": record(birth(2017, 1, 23)) + record(42758.618286776618) + record(3.0 / 2048)
    + record(-3.0 / 2048) + record(0.99999999999) + record(day(9999, 12, 31) + 0.9999999999)
    + record(day(1, 1, 1)) + record(-18260.25),
    "code-page": code_page("Yaş Hesapla İı Ğğ Şş €".encode("cp1254")) + code_page(bytes(range(0x80, 0xA0)))
    + code_page(bytes([0x81])) + code_page(b""),
}

corpus = pathlib.Path(__file__).resolve().parent / "corpus"
corpus.mkdir(exist_ok=True)
for name, data in seeds.items():
    (corpus / name).write_bytes(data)
print(f"wrote {len(seeds)} seeds to {corpus}")
