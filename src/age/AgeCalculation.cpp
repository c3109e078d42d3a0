#include "age/AgeCalculation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr char InvalidDateMessage[] = "Invalid argument to date encode";

constexpr int32_t MonthsPerYear = 12;
constexpr int32_t DaysPerCommonYear = 365;
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

// The largest year a TCalendarDate can carry.
constexpr int64_t MaxRepresentableYear = UINT16_MAX;

// 2^31: the first whole number a signed 32-bit integer cannot hold.
constexpr double Int32Limit = 2147483648.0;

// Length of Month (1 to 12) in Year.
constexpr uint16_t DaysInMonth(int64_t Year, int32_t Month)
{
    return MonthDays[IsLeapYear(static_cast<uint32_t>(Year))][Month - 1];
}

// Days of the year before the first of each month (index 0 is January, 12
// the end of December), one row for a common year and one for a leap year.
constexpr auto DaysBeforeMonthTable = [] {
    std::array<std::array<int32_t, MonthsPerYear + 1>, 2> Table {};
    for (size_t Leap = 0; Leap < 2; ++Leap)
        for (size_t Month = 1; Month <= MonthsPerYear; ++Month)
            Table[Leap][Month] = Table[Leap][Month - 1] + MonthDays[Leap][Month - 1];
    return Table;
}();

// Days of the months before Month (1 to 12) in Year.
constexpr int32_t DaysBeforeMonth(int64_t Year, int32_t Month)
{
    return DaysBeforeMonthTable[IsLeapYear(static_cast<uint32_t>(Year))][Month - 1];
}

// Day number (day 0 is 30 December 1899) of a date given as a valid calendar
// date of any year from 1 on.
constexpr int64_t DayNumberOf(int64_t Year, int32_t Month, int32_t Day)
{
    const int64_t YearsBefore = Year - 1;
    const int64_t DaysBeforeYear = YearsBefore * DaysPerCommonYear + YearsBefore / 4
        - YearsBefore / 100 + YearsBefore / 400;
    return DaysBeforeYear + DaysBeforeMonth(Year, Month) + Day - DaysFromYearOneToOrigin;
}

// The days DateToCalendar can decode: from 1 January 0001 to the last day
// whose year still fits the 16-bit year field.
constexpr int64_t FirstDecodableDay = DayNumberOf(1, 1, 1);
constexpr int64_t LastDecodableDay = DayNumberOf(MaxRepresentableYear, 12, 31);

static_assert(DayNumberOf(1899, 12, 30) == 0);
static_assert(DayNumberOf(1900, 1, 1) == 2);

constexpr bool IsValidDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    return Year >= MinEncodableYear && Year <= MaxEncodableYear && Month >= 1
        && Month <= MonthsPerYear && Day >= 1 && Day <= DaysInMonth(Year, Month);
}

// A non-negative span quotient, truncated toward zero; fails where a signed
// 32-bit integer cannot hold it (which includes NaN).
int32_t TruncateToInt32(double Quotient)
{
    if (!(Quotient >= 0.0 && Quotient < Int32Limit))
        throw EConvertError();
    return static_cast<int32_t>(Quotient);
}

} // namespace

EConvertError::EConvertError()
    : std::runtime_error(InvalidDateMessage)
{
}

double SpanInDays(TDateTime A, TDateTime B)
{
    return A >= B ? A - B : B - A;
}

int32_t WholeYearsOfSpan(TDateTime A, TDateTime B)
{
    return TruncateToInt32(SpanInDays(A, B) / AverageDaysPerYear);
}

int32_t WholeMonthsOfSpan(TDateTime A, TDateTime B)
{
    return TruncateToInt32(SpanInDays(A, B) / AverageDaysPerMonth);
}

int32_t WholeDaysOfSpan(TDateTime A, TDateTime B)
{
    return TruncateToInt32(SpanInDays(A, B));
}

TDateTime ShiftMonths(TDateTime Value, int32_t N)
{
    const TCalendarDate From = DateToCalendar(Value);
    const int32_t Sign = N >= 0 ? 1 : -1;
    const int32_t YearStep = N / MonthsPerYear;
    const int32_t MonthStep = N - MonthsPerYear * YearStep;

    // The year is kept exact rather than wrapped at 16 bits: within the
    // encodable years both agree, and beyond them a wrap could land a shift
    // of many thousand years back inside 1 to 9999.
    int64_t Year = int64_t{From.Year} + YearStep;
    int32_t Month = From.Month + MonthStep;
    if (Month < 1 || Month > MonthsPerYear) {
        Year += Sign;
        Month -= MonthsPerYear * Sign;
    }
    if (Year < MinEncodableYear || Year > MaxEncodableYear)
        throw EConvertError();

    const uint16_t Day = std::min(From.Day, DaysInMonth(Year, Month));
    const TDateTime Result = CalendarToDate(static_cast<uint16_t>(Year),
        static_cast<uint16_t>(Month), Day);
    return WithTimeOfDay(Result, TimeOfDayFraction(Value));
}

TDateTime CalendarToDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    if (!IsValidDate(Year, Month, Day))
        throw EConvertError();
    return static_cast<TDateTime>(DayNumberOf(Year, Month, Day));
}

TCalendarDate DateToCalendar(TDateTime Value)
{
    const double DayNumber = std::trunc(Value);
    if (!(DayNumber >= FirstDecodableDay && DayNumber <= LastDecodableDay))
        throw EConvertError();

    // Days since 1 January 0001, taken apart in Gregorian cycles. The last
    // day of a 400-year cycle and of a 4-year cycle belongs to the cycle's
    // long last century or year, hence the caps at 3.
    int64_t Days = static_cast<int64_t>(DayNumber) - FirstDecodableDay;
    const int64_t Cycles400 = Days / DaysPer400Years;
    Days %= DaysPer400Years;
    const int64_t Centuries = std::min<int64_t>(Days / DaysPer100Years, 3);
    Days -= Centuries * DaysPer100Years;
    const int64_t Cycles4 = Days / DaysPer4Years;
    Days %= DaysPer4Years;
    const int64_t Years = std::min<int64_t>(Days / DaysPerCommonYear, 3);
    Days -= Years * DaysPerCommonYear;

    const int64_t Year = 1 + 400 * Cycles400 + 100 * Centuries + 4 * Cycles4 + Years;

    // Every month is shorter than this, so Days / MonthEstimateDivisor never
    // passes the month; and the months before December average over 30
    // days, so it falls at most one short.
    constexpr int64_t MonthEstimateDivisor = 32;
    const auto& DaysBefore = DaysBeforeMonthTable[IsLeapYear(static_cast<uint32_t>(Year))];
    int32_t Month = static_cast<int32_t>(Days / MonthEstimateDivisor) + 1;
    if (Days >= DaysBefore[Month])
        ++Month;
    return {static_cast<uint16_t>(Year), static_cast<uint16_t>(Month),
        static_cast<uint16_t>(Days - DaysBefore[Month - 1] + 1)};
}

TAgeBreakdown CalculateAge(TDateTime BirthDate, TDateTime ReferenceDate)
{
    // TotalMonths comes first: once it fits 32 bits, 12 × Years does too.
    TAgeBreakdown Age {};
    Age.TotalMonths = WholeMonthsOfSpan(ReferenceDate, BirthDate);
    Age.Years = WholeYearsOfSpan(ReferenceDate, BirthDate);
    const TDateTime FirstAnchor = ShiftMonths(ReferenceDate, -MonthsPerYear * Age.Years);
    Age.Months = WholeMonthsOfSpan(FirstAnchor, BirthDate);
    const TDateTime SecondAnchor = ShiftMonths(FirstAnchor, -Age.Months);
    Age.Days = WholeDaysOfSpan(SecondAnchor, BirthDate);
    return Age;
}
