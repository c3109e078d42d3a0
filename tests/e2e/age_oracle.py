"""What the window must show for a birth date, worked out apart from the
program: Python's own calendar, and the rules of the age as the README
states them.

The birth value is the birth day at the field's time of day, 14:50:19.975
(for a day before 30 December 1899 the time of day counts away from zero);
the age is measured to the start of tomorrow.
"""

import calendar
import datetime
import math

ORIGIN = datetime.date(1899, 12, 30).toordinal()
# The time of day the field keeps: the fraction of the stored 23 January 2017.
STORED_VALUE = 42758.6182867477
TIME_OF_DAY = STORED_VALUE - 42758.0

DAYS_PER_YEAR = 365.25
DAYS_PER_MONTH = 30.4375


def day_number(date):
    return date.toordinal() - ORIGIN


def birth_value(date):
    day = day_number(date)
    return day + TIME_OF_DAY if day >= 0 else day - TIME_OF_DAY


def _date_of(value):
    return datetime.date.fromordinal(int(math.trunc(value)) + ORIGIN)


def _shift_months(value, months):
    """value moved by whole calendar months, the day cut back to the month's
    length, the time of day kept."""
    date = _date_of(value)
    zero_based = date.month - 1 + months
    year = date.year + zero_based // 12
    month = zero_based % 12 + 1
    if not 1 <= year <= 9999:
        raise ValueError("Invalid argument to date encode")
    day = min(date.day, calendar.monthrange(year, month)[1])
    whole = day_number(datetime.date(year, month, day))
    fraction = abs(value - math.trunc(value))
    return whole + fraction if whole >= 0 else whole - fraction


def _span(a, b):
    return a - b if a >= b else b - a


def age(birth, today):
    """(years, months, days, total months) from a birth date to today."""
    birth_at = birth_value(birth)
    reference = day_number(today) + 1.0
    total_months = int(_span(reference, birth_at) / DAYS_PER_MONTH)
    years = int(_span(reference, birth_at) / DAYS_PER_YEAR)
    first = _shift_months(reference, -12 * years)
    months = int(_span(first, birth_at) / DAYS_PER_MONTH)
    second = _shift_months(first, -months)
    days = int(_span(second, birth_at))
    return years, months, days, total_months


_GUIDANCE = [
    (36, 47, ["Anaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz"]),
    (48, 59, ["Ana sınıflarına, ",
              "Anaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz"]),
    (60, 66, ["Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.",
              "Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına",
              "KAYIT yaptırabilir"]),
    # 67 months join the band of 68, 69 the band of 70 and 71.
    (67, 68, ["İlkokulların birinci sınıfına kayıt edilebilir.Ayrıca,",
              "velinin vereceği dilekçe ile Anaokulu ve Ana sınıflarına",
              "KAYIT yaptırılabilir."]),
    (69, 71, ["İlkokulların KESİN kayıt yaşındasınız.Fakat, ilkokula başlamaya hazır olmadığını",
              " belgeleyen sağlık raporu ile okul öncesi eğitime yönlendirebilir",
              "veya kayıtlarını bir yıl erteleyebilir."]),
]


def texts(birth, today):
    """The year-of-age line, the age line and the guidance, top to bottom,
    with one line feed between the lines of a text."""
    years, months, days, total = age(birth, today)
    year_of_age = f"{years + 1} YAŞINDASINIZ.."
    age_line = f"{years} Yıl {months} Ay {days}  Gün Yaşadınız"
    guidance = ""
    for first, last, lines in _GUIDANCE:
        if first <= total <= last:
            guidance = "\n".join([f"{total}  Aylıksınız..ve du duruma göre : "] + lines)
    if total >= 72:
        guidance = f"{total}  Aylıksınız.."
    return year_of_age, age_line, guidance


if __name__ == "__main__":
    # The worked examples the program's own tests start from.
    assert age(datetime.date(1990, 6, 10), datetime.date(2025, 6, 10)) == (35, 0, 0, 420)
    assert age(datetime.date(1991, 6, 11), datetime.date(2025, 6, 10)) == (33, 12, 0, 407)
    assert age(datetime.date(2010, 1, 9), datetime.date(2025, 3, 10)) == (15, 1, 32, 181)
    assert age(datetime.date(1850, 1, 1), datetime.date(2025, 6, 10)) == (175, 5, 10, 2105)
    assert age(datetime.date(2000, 2, 29), datetime.date(2024, 2, 28)) == (23, 11, 27, 287)
    print("age_oracle: worked examples hold")
