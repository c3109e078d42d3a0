// Dates as day counts and the age of a person measured in average years,
// months and days. Pure functions: no state, no clock, no user interface.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

// A date and time of day in one double. The whole part counts days from
// 30 December 1899 (day 0) in the proleptic Gregorian calendar, the fraction
// is the time of day. Before day 0 the value is the negative day number minus
// the fraction, so the day of a value is its whole part taken toward zero.
using TDateTime = double;
using TDate = TDateTime;
using TTime = TDateTime;

// The result of CalculateAge. Each field is zero or more; the fields are not
// normalised against one another (Months may reach 12, Days 31 or 32, and
// TotalMonths is measured on its own).
struct TAgeBreakdown {
    int32_t Years;
    int32_t Months;
    int32_t Days;
    int32_t TotalMonths;

    friend bool operator==(const TAgeBreakdown&, const TAgeBreakdown&) = default;
};

// A calendar date as DateToCalendar returns it.
struct TCalendarDate {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;

    friend bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};

// The one failure of the date code: a date that cannot be encoded, or a
// value that the day arithmetic cannot hold. Its message is always
// "Invalid argument to date encode".
class EConvertError : public std::runtime_error {
public:
    EConvertError();
};

inline constexpr double AverageDaysPerYear = 365.25;
inline constexpr double AverageDaysPerMonth = 30.4375;

// Days from 1 January 0001 (counted as day 1) to 30 December 1899.
inline constexpr int32_t DaysFromYearOneToOrigin = 693594;

inline constexpr uint16_t MinEncodableYear = 1;
inline constexpr uint16_t MaxEncodableYear = 9999;

// Days of each month, one row for a common year and one for a leap year.
inline constexpr uint16_t MonthDays[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Gregorian rule: divisible by 4, except centuries not divisible by 400.
constexpr bool IsLeapYear(uint32_t Year)
{
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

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

// Distance between A and B in days, zero or more.
double SpanInDays(TDateTime A, TDateTime B);

// Whole average years (365.25 days) in the span of A and B.
int32_t WholeYearsOfSpan(TDateTime A, TDateTime B);

// Whole average months (30.4375 days) in the span of A and B.
int32_t WholeMonthsOfSpan(TDateTime A, TDateTime B);

// Whole days in the span of A and B.
int32_t WholeDaysOfSpan(TDateTime A, TDateTime B);

// Value moved by N calendar months (earlier for N < 0), the day cut back to
// the target month's length, the time of day kept.
TDateTime ShiftMonths(TDateTime Value, int32_t N);

// The whole-day value of a calendar date in years 1 to 9999.
TDateTime CalendarToDate(uint16_t Year, uint16_t Month, uint16_t Day);

// The calendar date of the day of Value.
TCalendarDate DateToCalendar(TDateTime Value);

// The age from BirthDate to ReferenceDate in completed average years, months
// and days, and the whole months of the entire span.
TAgeBreakdown CalculateAge(TDateTime BirthDate, TDateTime ReferenceDate);
