// -----------------------------------------------------------------------------
// Calendar dates and the day numbers the program computes with
// -----------------------------------------------------------------------------
//
// The program holds an instant in one double, a TDateTime. Its whole part
// counts days from 30 December 1899 (day 0) in the proleptic Gregorian
// calendar, so 1 January 1900 is day 2 and 10 June 2025 is day 45818; its
// fraction is the time of day (0.5 is noon). A day before day 0 is written as
// the negative day number minus the time of day, so -1.25 is 29 December 1899
// at 06:00: the day of a value is its whole part taken toward zero, and the
// time of day is the size of the fraction, whatever the sign.
//
// A TCalendarDate is the same day taken apart into year, month and day: the
// form in which a date is read from the clock, shown in the picker and moved
// by calendar months. CalendarToDate and DateToCalendar turn one form into
// the other; ShiftMonths and ShiftYears move a date by whole calendar months
// or years.
//
// Underneath lies an integer core of short closed forms, all constexpr, in
// the manner of Howard Hinnant's "chrono-Compatible Low-Level Date
// Algorithms" (https://howardhinnant.github.io/date_algorithms.html), where
// the decode used here is derived step by step. Every intermediate is marked
// with the range it keeps to, so that each line can be checked against the
// calendar, and known days are checked at compile time.
//
// ENCODABLE RANGE
//
// Dates can be encoded for the years 1 to 9999, days -693593 to 2958465.
// DateToCalendar decodes further, up to the last day whose year still fits
// the 16-bit year field (31 December 65535), because a date one day past
// 31 December 9999 arises as the start of tomorrow on that day and must still
// be decoded to be moved back by whole years.
//
// FAILURE
//
// Every failure throws EConvertError with the message "Invalid argument to
// date encode": an invalid calendar date, a day that cannot be decoded, a
// month shift whose target year leaves 1 to 9999.
//
// Example:
//
//   CalendarToDate(2025, 6, 10);         // 45818.0
//   DateToCalendar(45818.75);            // {2025, 6, 10}
//   DateToCalendar(-1.25);               // {1899, 12, 29}
//   ShiftMonths(45818.25, -1);           // 45787.25, 10 May 2025 at 06:00
//   CalendarToDate(2023, 2, 29);         // throws EConvertError
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

// An instant: days since 30 December 1899 and the time of day (see above).
using TDateTime = double;
using TDate = TDateTime;
using TTime = TDateTime;

// A calendar date: year, month (1 to 12) and day of the month.
struct TCalendarDate {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;

    friend bool operator==(const TCalendarDate &, const TCalendarDate &) = default;
};

// The one failure of the date code. Its message is always "Invalid argument
// to date encode".
class EConvertError : public std::runtime_error {
public:
    EConvertError();
};

// -----------------------------------------------------------------------------
// The calendar's rules
// -----------------------------------------------------------------------------

inline constexpr uint16_t MinEncodableYear = 1;
inline constexpr uint16_t MaxEncodableYear = 9999;

// Days from 1 January 0001, counted as day 1, to 30 December 1899.
inline constexpr int32_t DaysFromYearOneToOrigin = 693594;

// Days of each month, one row for a common year and one for a leap year: the
// calendar's table, which the closed form below is checked against.
inline constexpr uint16_t MonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Gregorian rule: divisible by 4, except centuries not divisible by 400.
constexpr bool IsLeapYear(uint32_t Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

// Length of Month (1 to 12) in Year. February apart, a month has 30 days,
// and one more where its bit is set in the mask of the long months; nothing
// is read from memory, and the year is looked at for February alone.
constexpr uint16_t DaysInMonth(uint32_t Year, uint32_t Month)
{
    constexpr uint32_t LongMonths = 0b1'0101'1010'1010; // bits 1, 3, 5, 7, 8, 10 and 12
    return static_cast<uint16_t>(Month == 2 ? 28 + IsLeapYear(Year) : 30 + ((LongMonths >> Month) & 1));
}

static_assert(
    [] {
        for (uint32_t Month = 1; Month <= 12; ++Month)
            if (DaysInMonth(2023, Month) != MonthDays[0][Month - 1]
                || DaysInMonth(2024, Month) != MonthDays[1][Month - 1])
                return false;
        return true;
    }(),
    "the closed form gives the calendar's month lengths");

// A date of the years 1 to 9999 that the calendar has.
constexpr bool IsValidDate(const TCalendarDate &Date)
{
    return Date.Year >= MinEncodableYear && Date.Year <= MaxEncodableYear && Date.Month >= 1 && Date.Month <= 12
        && Date.Day >= 1 && Date.Day <= DaysInMonth(Date.Year, Date.Month);
}

// -----------------------------------------------------------------------------
// The integer core
// -----------------------------------------------------------------------------

// Days of the year before the first of each month, one row for a common year
// and one for a leap year.
inline constexpr auto DaysBeforeMonth = [] {
    std::array<std::array<uint16_t, 12>, 2> Table {};
    for (size_t Leap = 0; Leap < 2; ++Leap)
        for (size_t Month = 1; Month < 12; ++Month)
            Table[Leap][Month] = Table[Leap][Month - 1] + MonthDays[Leap][Month - 1];
    return Table;
}();

// The day number of Date, a valid date of any year from 1 to 65535: the days
// of the whole years before it in closed form, then the day of its year from
// the table. (The closed form that counts from March, as the decode below
// does, measures slower here: the table needs no shift of the year.)
constexpr int32_t DayNumberOf(const TCalendarDate &Date)
{
    const int32_t YearsBefore = Date.Year - 1; // [0, 65534]
    const int32_t DaysBeforeYear =
        YearsBefore * 365 + YearsBefore / 4 - YearsBefore / 100 + YearsBefore / 400;             // [0, 23935801]
    const int32_t DayOfYear = DaysBeforeMonth[IsLeapYear(Date.Year)][Date.Month - 1] + Date.Day; // [1, 366]
    return DaysBeforeYear + DayOfYear - DaysFromYearOneToOrigin;
}

inline constexpr int32_t FirstEncodableDay = DayNumberOf({MinEncodableYear, 1, 1});
inline constexpr int32_t LastEncodableDay = DayNumberOf({MaxEncodableYear, 12, 31});
inline constexpr int32_t FirstDecodableDay = FirstEncodableDay;
inline constexpr int32_t LastDecodableDay = DayNumberOf({UINT16_MAX, 12, 31});

// Days from 1 March of the year 0 to day 0: the 306 days of the year 0 from
// March on, then 693594 - 1 days from 1 January 0001 to day 0.
inline constexpr int32_t DaysFromMarchOfYearZeroToOrigin = DaysFromYearOneToOrigin + 305;

// The calendar date of DayNumber, which lies from FirstDecodableDay to
// LastDecodableDay. Counted from March, the day of the year gives the month
// by one linear formula; there is no branch, as the two choices below compile
// to conditional moves. (This measures faster than taking the days apart in
// cycles of 400, 100 and 4 years with the caps those need.)
constexpr TCalendarDate CalendarOfDayNumber(int32_t DayNumber)
{
    const auto Days = static_cast<uint32_t>(DayNumber + DaysFromMarchOfYearZeroToOrigin); // [306, 23936471]
    const uint32_t Era = Days / 146097;                                                   // [0, 163]
    const uint32_t DayOfEra = Days - Era * 146097;                                        // [0, 146096]
    const uint32_t YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365; // [0, 399]
    const uint32_t DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);            // [0, 365]
    const uint32_t MonthFromMarch = (5 * DayOfYear + 2) / 153;                                            // [0, 11]
    const uint32_t Day = DayOfYear - (153 * MonthFromMarch + 2) / 5 + 1;                                  // [1, 31]
    const uint32_t Month = MonthFromMarch < 10 ? MonthFromMarch + 3 : MonthFromMarch - 9;                 // [1, 12]
    const uint32_t Year = Era * 400 + YearOfEra + (Month <= 2);                                           // [1, 65535]
    return {static_cast<uint16_t>(Year), static_cast<uint16_t>(Month), static_cast<uint16_t>(Day)};
}

// Date moved by N calendar months (earlier for N < 0), the day cut back to
// the target month's length. Throws EConvertError when the target year
// leaves 1 to 9999.
//
// The months are counted from January of the year 0, so that the target is
// one count: checked against the encodable years while it is held exactly in
// 64 bits (a shift of many thousand years fails rather than wrapping back
// into range), then split into a year and a month by one division.
//
// CASE STUDY: 31 March 2024 less one month.
//
// February 2024 has no 31st day, and several answers are possible:
//
//   1. 2 March 2024, if "31 February" is normalised by carrying the two
//      extra days into March. A shift back by one month then stays in the
//      month it started from.
//   2. 29 February 2024, if the day is cut back to the target month's last
//      day. The result lies in the month asked for.
//   3. 1 March 2024, the first day after the missing date: March again.
//   4. An error, leaving the caller to choose.
//
// ShiftMonths gives 2: the age steps back from the reference date by whole
// months and measures from where it lands, so the landing day must lie in the
// month it stepped to. The cut is not undone by a shift the other way:
//
//   ShiftMonths(TCalendarDate {2024, 3, 31}, -1);  // {2024, 2, 29}
//   ShiftMonths(TCalendarDate {2024, 2, 29}, +1);  // {2024, 3, 29}
//   ShiftMonths(TCalendarDate {2024, 2, 29}, -12); // {2023, 2, 28}
//   ShiftMonths(TCalendarDate {2024, 1, 15}, -13); // {2022, 12, 15}
constexpr TCalendarDate ShiftMonths(const TCalendarDate &Date, int32_t N)
{
    const int64_t Target = int64_t {Date.Year} * 12 + (Date.Month - 1) + N; // months from January of the year 0
    if (Target < MinEncodableYear * 12 || Target >= (MaxEncodableYear + 1) * 12)
        throw EConvertError();
    const auto Months = static_cast<uint32_t>(Target); // [12, 119999]
    const uint32_t Year = Months / 12;                 // [1, 9999]
    const uint32_t Month = Months - Year * 12 + 1;     // [1, 12]
    return {static_cast<uint16_t>(Year), static_cast<uint16_t>(Month), std::min(Date.Day, DaysInMonth(Year, Month))};
}

// Date moved by N whole years, the day cut back where 29 February meets a
// common year: ShiftMonths(Date, 12 * N), with no months to split. Throws
// EConvertError when the target year leaves 1 to 9999.
//
//   ShiftYears(TCalendarDate {2024, 2, 29}, -1);   // {2023, 2, 28}
//   ShiftYears(TCalendarDate {2024, 2, 29}, -4);   // {2020, 2, 29}
constexpr TCalendarDate ShiftYears(const TCalendarDate &Date, int32_t N)
{
    const int64_t Year = int64_t {Date.Year} + N;
    if (Year < MinEncodableYear || Year > MaxEncodableYear)
        throw EConvertError();
    return {static_cast<uint16_t>(Year), Date.Month,
        std::min(Date.Day, DaysInMonth(static_cast<uint32_t>(Year), Date.Month))};
}

static_assert(DayNumberOf({1899, 12, 30}) == 0, "day 0 is 30 December 1899");
static_assert(DayNumberOf({1900, 1, 1}) == 2, "1900 is a common year: no 29 February");
static_assert(DayNumberOf({2025, 6, 10}) == 45818, "a day of the program's own time");
static_assert(FirstEncodableDay == -693593, "1 January 0001 is day 1 of the count");
static_assert(LastEncodableDay == 2958465, "31 December 9999");
static_assert(CalendarOfDayNumber(45818) == TCalendarDate {2025, 6, 10}, "the decode inverts");
static_assert(CalendarOfDayNumber(FirstEncodableDay) == TCalendarDate {1, 1, 1}, "the decode inverts");
static_assert(CalendarOfDayNumber(LastEncodableDay + 1) == TCalendarDate {10000, 1, 1},
    "the start of tomorrow on the last encodable day is still decoded");
static_assert(CalendarOfDayNumber(LastDecodableDay) == TCalendarDate {UINT16_MAX, 12, 31},
    "the core's ranges reach the end of the year field");
static_assert(ShiftMonths(TCalendarDate {2024, 3, 31}, -1) == TCalendarDate {2024, 2, 29},
    "the day is cut back to the target month's length");
static_assert(ShiftYears(TCalendarDate {2024, 2, 29}, -1) == ShiftMonths(TCalendarDate {2024, 2, 29}, -12),
    "a year is twelve months");

// -----------------------------------------------------------------------------
// Days, dates and times of day
// -----------------------------------------------------------------------------

// The day number of Value's day, its whole part taken toward zero. Throws
// EConvertError outside FirstDecodableDay to LastDecodableDay (NaN included).
inline int32_t DayOf(TDateTime Value)
{
    // Compared before the conversion, which is undefined out of range.
    if (!(Value > FirstDecodableDay - 1.0 && Value < LastDecodableDay + 1.0))
        throw EConvertError();
    return static_cast<int32_t>(Value);
}

// The whole-day value of a calendar date in years 1 to 9999. Throws
// EConvertError for an invalid date.
TDateTime CalendarToDate(uint16_t Year, uint16_t Month, uint16_t Day);

// The calendar date of the day of Value. Throws EConvertError where the day
// lies before 1 January 0001 or its year does not fit 16 bits.
TCalendarDate DateToCalendar(TDateTime Value);

// Value moved by N calendar months as the calendar-date ShiftMonths above
// moves its date, with Value's time of day, which counts away from zero when
// the result lies before day 0. Throws EConvertError where Value's day cannot
// be decoded or the target year leaves 1 to 9999.
TDateTime ShiftMonths(TDateTime Value, int32_t N);

// The size of Value's time-of-day fraction, whichever sign Value has.
inline double TimeOfDayFraction(TDateTime Value)
{
    return std::fabs(Value - std::trunc(Value));
}

// A whole day number with a time of day of Fraction (0 to 1): before day 0
// the fraction counts away from zero.
inline TDateTime WithTimeOfDay(double WholeDays, double Fraction)
{
    return WholeDays < 0 ? WholeDays - Fraction : WholeDays + Fraction;
}
