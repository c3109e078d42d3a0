// -----------------------------------------------------------------------------
// The age of a person in average years, months and days
// -----------------------------------------------------------------------------
//
// An age here is not a subtraction of calendar dates. CalculateAge measures
// spans in days and cuts them into whole average units, years of 365.25 days
// and months of 30.4375 days; calendar arithmetic serves only to step back
// from the reference date, first by whole years and then by whole months.
// Pure functions: no state, no clock, no user interface.
//
// The form measures from the birth value, a day at the date picker's time
// of day (14:50:19.975), to the start of tomorrow, ReferenceDateFor(today):
// today counts as lived.
//
// THE SIX STEPS
//
// CalculateAge(BirthDate, ReferenceDate):
//
//   1. TotalMonths := WholeMonthsOfSpan(ReferenceDate, BirthDate).
//   2. Years := WholeYearsOfSpan(ReferenceDate, BirthDate).
//   3. The first anchor := ShiftMonths(ReferenceDate, -12 * Years), the
//      reference date moved back by Years calendar years.
//   4. Months := WholeMonthsOfSpan(first anchor, BirthDate).
//   5. The second anchor := ShiftMonths(first anchor, -Months).
//   6. Days := WholeDaysOfSpan(second anchor, BirthDate).
//
// Every span is a distance, zero or more, so an anchor that lands before the
// birth value counts as one the same time after it, and a birth date in the
// future still gives counts of zero or more. The four numbers are not
// normalised against one another: Months can reach 12, Days 31 or 32, and
// TotalMonths is measured on its own.
//
// Example: born 11 June 1991, today 10 June 2025.
//
//   const TDateTime BirthDate = CalendarToDate(1991, 6, 11) + 0.6182867477;
//                                              // 33400.6182867477
//   const TDateTime ReferenceDate = ReferenceDateFor({2025, 6, 10});
//                                              // 45819.0, 11 June 2025 00:00
//   // The span is 12418.3817... days.
//   // 1. TotalMonths = 12418.3817 / 30.4375 = 407.996...  -> 407
//   // 2. Years = 12418.3817 / 365.25 = 33.9997...          -> 33
//   // 3. First anchor: 11 June 2025 less 396 months = 11 June 1992, 33766.0
//   // 4. Months = 365.3817 / 30.4375 = 12.004...           -> 12
//   //    (1992 is a leap year: its 366 days hold more than 12 average months)
//   // 5. Second anchor: 11 June 1992 less 12 months = 11 June 1991, 33400.0
//   // 6. Days = 0.6183                                     -> 0
//   CalculateAge(BirthDate, ReferenceDate);    // {Years 33, Months 12, Days 0,
//                                              //  TotalMonths 407}
//
// FAILURE
//
// Only the month shifts of steps 3 and 5 can fail: when an anchor would
// fall before 1 January 0001 (a birth date centuries ahead of today) or the
// reference date lies in the year 10000, CalculateAge throws the
// EConvertError of ShiftMonths and gives no result. A span whose whole units
// do not fit 32 bits (or is not a number) throws the same error.
#pragma once

#include "age/Calendar.h"

#include <cstdint>

// The result of CalculateAge. Each field is zero or more; the fields are not
// normalised against one another (Months may reach 12, Days 31 or 32, and
// TotalMonths is measured on its own).
struct TAgeBreakdown {
    int32_t Years;
    int32_t Months;
    int32_t Days;
    int32_t TotalMonths;

    friend bool operator==(const TAgeBreakdown &, const TAgeBreakdown &) = default;
};

inline constexpr double AverageDaysPerYear = 365.25;
inline constexpr double AverageDaysPerMonth = 30.4375;

// The spans and their whole units are defined here, inline: CalculateAge
// measures four spans on its way, each a subtraction and a division that a
// call would cost more than.

// Distance between A and B in days, zero or more.
constexpr double SpanInDays(TDateTime A, TDateTime B)
{
    return A >= B ? A - B : B - A;
}

// A span's quotient, which is never negative, truncated toward zero. Throws
// EConvertError where a signed 32-bit integer cannot hold it (NaN
// included).
constexpr int32_t WholeUnits(double Quotient)
{
    // 2^31, the first whole number that does not fit.
    if (!(Quotient < 2147483648.0))
        throw EConvertError();
    return static_cast<int32_t>(Quotient);
}

// Whole average years (365.25 days) in the span of A and B.
constexpr int32_t WholeYearsOfSpan(TDateTime A, TDateTime B)
{
    return WholeUnits(SpanInDays(A, B) / AverageDaysPerYear);
}

// Whole average months (30.4375 days) in the span of A and B.
constexpr int32_t WholeMonthsOfSpan(TDateTime A, TDateTime B)
{
    return WholeUnits(SpanInDays(A, B) / AverageDaysPerMonth);
}

// Whole days in the span of A and B.
constexpr int32_t WholeDaysOfSpan(TDateTime A, TDateTime B)
{
    return WholeUnits(SpanInDays(A, B));
}

// The instant an age on Today is measured to: the start of the next day,
// Today's whole day plus exactly 1.0. Throws EConvertError for an invalid
// date.
//
//   ReferenceDateFor({2025, 6, 10});   // 45819.0
//   ReferenceDateFor({9999, 12, 31});  // 2958466.0, 1 January 10000
TDateTime ReferenceDateFor(const TCalendarDate &Today);

// The age from BirthDate to ReferenceDate in the six steps above.
TAgeBreakdown CalculateAge(TDateTime BirthDate, TDateTime ReferenceDate);
