/*
 * Checks the conversion between day numbers and calendar dates, the shifts by months and years,
 * and the splitting of a value into day and time of day. Day 0 is 30 December 1899, and earlier
 * days are negative. Tables of known dates cover the edges: leap days, month ends, the sign change
 * at day 0 and both ends of the calendar. Sweeps then run through every encodable day, first
 * against the day before and then against std::chrono.
 */
#include "TestDates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Written out rather than taken from the library under test.
constexpr double FirstDayOfYear1 = -693593;   // 1 January 0001
constexpr double LastDayOfYear9999 = 2958465; // 31 December 9999

// Takes any callable, so that the failing call runs inside the try block. A missing exception is
// recorded without ending the test, so the remaining inputs of a loop are still tried; the
// callers' SCOPED_TRACE names the input at fault.
void ExpectConvertError(auto &&Operation)
{
    try {
        Operation();
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError &Error) {
        EXPECT_EQ(std::string(Error.what()), "Invalid argument to date encode");
    }
}

struct TDayNumberCase {
    TCalendarDate Date;
    double DayNumber;
};

std::ostream &operator<<(std::ostream &Out, const TDayNumberCase &Case)
{
    return Out << Case.Date << " is day " << Case.DayNumber;
}

class DayNumbers : public testing::TestWithParam<TDayNumberCase> { };

TEST_P(DayNumbers, EncodeAndDecode)
{
    const auto [Date, DayNumber] = GetParam();
    EXPECT_EQ(CalendarToDate(Date.Year, Date.Month, Date.Day), DayNumber);
    EXPECT_EQ(DateToCalendar(DayNumber), Date);
}

// Day numbers are distances from 30 December 1899, so 1 January 1900 is day 2. The table includes
// 29 February 2000, which exists because 2000 divides by 400; 1900 does not, and its 29 February
// is among the rejected dates below.
INSTANTIATE_TEST_SUITE_P(Calendar, DayNumbers,
    testing::Values(TDayNumberCase {{1899, 12, 30}, 0}, TDayNumberCase {{1900, 1, 1}, 2},
        TDayNumberCase {{2025, 6, 10}, 45818}, TDayNumberCase {{2000, 2, 29}, 36585},
        TDayNumberCase {{1850, 1, 1}, -18260}, TDayNumberCase {{1600, 3, 1}, -109511},
        TDayNumberCase {{1, 1, 1}, FirstDayOfYear1}, TDayNumberCase {{9999, 12, 31}, LastDayOfYear9999}));

TEST(CalendarToDate, RejectsInvalidDates)
{
    const TCalendarDate Invalid[] = {
        {0, 1, 1},
        {10000, 1, 1},
        {65535, 12, 31},
        {2025, 0, 1},
        {2025, 13, 1},
        {2025, 1, 0},
        {2025, 1, 32},
        {2025, 4, 31},
        {1900, 2, 29},
        {2023, 2, 29},
    };
    for (const TCalendarDate &Date : Invalid) {
        SCOPED_TRACE(testing::Message() << Date.Year << '-' << Date.Month << '-' << Date.Day);
        ExpectConvertError([&] { CalendarToDate(Date.Year, Date.Month, Date.Day); });
    }
}

TEST(Calendar, EveryEncodableDayRoundTripsAndFollowsTheDayBefore)
{
    // Not an encodable date, but the one that makes 1 January of year 1 pass as the first day of a
    // following year, so the loop needs no special first step.
    TCalendarDate Previous = {0, 12, 31};
    for (double Day = FirstDayOfYear1; Day <= LastDayOfYear9999; ++Day) {
        const TCalendarDate Date = DateToCalendar(Day);
        // ASSERT rather than EXPECT, here and below: an error would likely repeat on a great many
        // of the 3652059 days, and the first one is enough.
        ASSERT_EQ(CalendarToDate(Date.Year, Date.Month, Date.Day), Day);
        const bool NextDayOfMonth =
            Date.Year == Previous.Year && Date.Month == Previous.Month && Date.Day == Previous.Day + 1;
        const bool FirstOfNextMonth = Date.Day == 1
            && ((Date.Year == Previous.Year && Date.Month == Previous.Month + 1)
                || (Date.Year == Previous.Year + 1 && Date.Month == 1 && Previous.Month == 12));
        ASSERT_TRUE(NextDayOfMonth || FirstOfNextMonth) << "at day " << Day;
        Previous = Date;
    }
}

TEST(DateToCalendar, TakesTheWholePartTowardZero)
{
    // Day 0 thus spans nearly two days of values, from just above -1 to just below 1. Rounding
    // down would put -0.5 on 29 December and -1.25 on 28 December.
    EXPECT_EQ(DateToCalendar(-0.5), (TCalendarDate {1899, 12, 30}));
    EXPECT_EQ(DateToCalendar(-1.25), (TCalendarDate {1899, 12, 29}));
    EXPECT_EQ(DateToCalendar(45818.999), (TCalendarDate {2025, 6, 10}));
}

TEST(DateToCalendar, DecodesTheDayAfterTheLastEncodableOne)
{
    // Decoding reaches further than encoding because the start of tomorrow on 31 December 9999 is
    // this day, and shifts must be able to start from it.
    EXPECT_EQ(DateToCalendar(LastDayOfYear9999 + 1), (TCalendarDate {10000, 1, 1}));
    EXPECT_EQ(DateToCalendar(LastDayOfYear9999 + 1.75), (TCalendarDate {10000, 1, 1}));
}

TEST(DateToCalendar, FailsWhereTheYearDoesNotFitItsField)
{
    // The year field has 16 bits, so 65535 is the last year it holds. At the lower end decoding
    // stops with year 1, just as encoding does.
    constexpr double LastDayOfYear65535 = 23242572;
    EXPECT_EQ(DateToCalendar(LastDayOfYear65535), (TCalendarDate {65535, 12, 31}));
    const double Undecodable[] = {
        FirstDayOfYear1 - 1,
        LastDayOfYear65535 + 1,
        -1e300,
        1e300,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (double Value : Undecodable) {
        SCOPED_TRACE(Value);
        ExpectConvertError([&] { DateToCalendar(Value); });
    }
}

struct TShiftCase {
    double Value;
    int32_t Months;
    double Expected;
};

std::ostream &operator<<(std::ostream &Out, const TShiftCase &Case)
{
    return Out << Case.Value << " by " << Case.Months << " months";
}

class MonthShifts : public testing::TestWithParam<TShiftCase> { };

TEST_P(MonthShifts, MoveByCalendarMonths)
{
    const auto [Value, Months, Expected] = GetParam();
    EXPECT_EQ(ShiftMonths(Value, Months), Expected);
}

double Day(uint16_t Year, uint16_t Month, uint16_t DayOfMonth)
{
    return CalendarToDate(Year, Month, DayOfMonth);
}

// A shift keeps the size of the time of day and gives it the sign of the day it lands on. 1
// January 1900 at 06:00 is 2.25; a month earlier is day -29, so the result is -29.25, still 06:00.
// Adding 0.25 to -29 would give -28.75, which is 18:00 on the next day.
INSTANTIATE_TEST_SUITE_P(Calendar, MonthShifts,
    testing::Values(TShiftCase {Day(2024, 3, 31), -1, Day(2024, 2, 29)},
        TShiftCase {Day(2024, 1, 31), 1, Day(2024, 2, 29)}, TShiftCase {Day(2024, 2, 29), -12, Day(2023, 2, 28)},
        TShiftCase {Day(2024, 1, 15), -13, Day(2022, 12, 15)}, TShiftCase {Day(2024, 12, 15), 13, Day(2026, 1, 15)},
        TShiftCase {Day(2024, 1, 15), -24, Day(2022, 1, 15)}, TShiftCase {Day(2024, 1, 31), -11, Day(2023, 2, 28)},
        TShiftCase {Day(2025, 6, 10), 0, Day(2025, 6, 10)}, TShiftCase {45818.25, -1, 45787.25},
        TShiftCase {-18260.25, 1, -18229.25},
        // The fraction follows the sign of the result, not of the value.
        TShiftCase {Day(1900, 1, 1) + 0.25, -1, Day(1899, 12, 1) - 0.25}, TShiftCase {-0.5, 1, Day(1900, 1, 30) + 0.5},
        TShiftCase {LastDayOfYear9999 + 1, -12, Day(9999, 1, 1)}));

TEST(ShiftMonths, FailsWhereTheTargetYearCannotBeEncoded)
{
    // Only the value and the months are used here; the third number is not read. A shift of 0 from
    // 1 January 10000 fails too, since the target is checked even where it equals the start. The
    // extreme counts would overflow if months were added or negated carelessly in 32 bits.
    const TShiftCase Failing[] = {
        {Day(1, 1, 15), -1, 0},
        {Day(1, 12, 15), -12, 0},
        {Day(9999, 12, 1), 1, 0},
        {LastDayOfYear9999 + 1, 0, 0},
        {Day(2025, 6, 10), std::numeric_limits<int32_t>::min(), 0},
        {Day(2025, 6, 10), std::numeric_limits<int32_t>::max(), 0},
        // 65536 + 1000 years back: a 16-bit year would wrap to 1025.
        {Day(2025, 6, 10), -12 * 66536, 0},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0},
    };
    for (const TShiftCase &Case : Failing) {
        SCOPED_TRACE(testing::Message() << Case.Value << " by " << Case.Months);
        ExpectConvertError([&] { ShiftMonths(Case.Value, Case.Months); });
    }
}

struct TCalendarShiftCase {
    TCalendarDate From;
    int32_t Months;
    TCalendarDate Expected;
};

std::ostream &operator<<(std::ostream &Out, const TCalendarShiftCase &Case)
{
    return Out << Case.From << " by " << Case.Months << " months";
}

class CalendarMonthShifts : public testing::TestWithParam<TCalendarShiftCase> { };

TEST_P(CalendarMonthShifts, CutTheDayBackToTheTargetMonth)
{
    const auto [From, Months, Expected] = GetParam();
    EXPECT_EQ(ShiftMonths(From, Months), Expected);
}

// 119987 months are 9998 years and 11 months, the distance from January of year 1 to December 9999
// and so the longest shift between two encodable months. Each shift cuts the day for its own
// target alone: 31 March 2024 goes back to 29 February, and from there forward to 29 March.
INSTANTIATE_TEST_SUITE_P(Calendar, CalendarMonthShifts,
    testing::Values(
        // the month-end case and its neighbours: the cut is not undone
        TCalendarShiftCase {{2024, 3, 31}, -1, {2024, 2, 29}}, TCalendarShiftCase {{2024, 2, 29}, 1, {2024, 3, 29}},
        TCalendarShiftCase {{2023, 3, 31}, -1, {2023, 2, 28}}, TCalendarShiftCase {{2020, 12, 31}, -1, {2020, 11, 30}},
        // whole years, and across year ends both ways
        TCalendarShiftCase {{2024, 2, 29}, -12, {2023, 2, 28}}, TCalendarShiftCase {{2024, 2, 29}, 48, {2028, 2, 29}},
        TCalendarShiftCase {{2024, 1, 15}, -1, {2023, 12, 15}}, TCalendarShiftCase {{2024, 12, 15}, 1, {2025, 1, 15}},
        TCalendarShiftCase {{2024, 1, 15}, -12, {2023, 1, 15}}, TCalendarShiftCase {{2024, 1, 15}, -13, {2022, 12, 15}},
        TCalendarShiftCase {{2024, 12, 15}, -12, {2023, 12, 15}},
        // the ends of the encodable years
        TCalendarShiftCase {{1, 2, 1}, -1, {1, 1, 1}}, TCalendarShiftCase {{9999, 12, 31}, -119987, {1, 1, 31}},
        TCalendarShiftCase {{1, 1, 31}, 119987, {9999, 12, 31}},
        // a date the encodable range ends before: the start of tomorrow on
        // 31 December 9999 moved back
        TCalendarShiftCase {{10000, 1, 1}, -1, {9999, 12, 1}}));

TEST(ShiftYears, KeepsMonthAndDayButFor29February)
{
    EXPECT_EQ(ShiftYears({2024, 2, 29}, -1), (TCalendarDate {2023, 2, 28}));
    EXPECT_EQ(ShiftYears({2024, 2, 29}, -4), (TCalendarDate {2020, 2, 29}));
    EXPECT_EQ(ShiftYears({1900, 2, 28}, 100), (TCalendarDate {2000, 2, 28}));
    EXPECT_EQ(ShiftYears({2025, 6, 10}, -2024), (TCalendarDate {1, 6, 10}));
    EXPECT_EQ(ShiftYears({10000, 1, 1}, -1), (TCalendarDate {9999, 1, 1}));
    // From 2025, -2025 years lead to year 0 and 7975 to year 10000, each one step past the
    // calendar. The two extreme counts do not fit 32 bits once multiplied by twelve.
    for (int32_t Years : {-2025, 7975, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(Years);
        ExpectConvertError([&] { ShiftYears({2025, 6, 10}, Years); });
    }
    ExpectConvertError([] { ShiftYears({10000, 1, 1}, 0); });
}

TEST(ShiftMonths, CalendarDatesFailWhereTheTargetYearCannotBeEncoded)
{
    const TCalendarShiftCase Failing[] = {
        {{1, 1, 1}, -1, {}},
        {{9999, 12, 1}, 1, {}},
        {{10000, 1, 1}, 0, {}},
        {{2025, 6, 10}, std::numeric_limits<int32_t>::min(), {}},
        {{2025, 6, 10}, std::numeric_limits<int32_t>::max(), {}},
        {{2025, 6, 10}, -12 * 66536, {}},
    };
    for (const TCalendarShiftCase &Case : Failing) {
        SCOPED_TRACE(testing::Message() << Case);
        ExpectConvertError([&] { ShiftMonths(Case.From, Case.Months); });
    }
}

struct TTimeOfDayCase {
    double Value;
    int32_t Day;
    double Fraction;
};

TEST(TimeOfDay, IsTheSizeOfTheFractionWhicheverTheSign)
{
    // The fractions are sums of powers of two, so the exact comparisons hold. A value half a day
    // below the first day number still lies on that day, because the fraction of a negative value
    // counts away from zero.
    const TTimeOfDayCase Cases[] = {
        {45818.25, 45818, 0.25},
        {45818.0, 45818, 0.0},
        {0.75, 0, 0.75},
        {-1.25, -1, 0.25},
        {-18260.5, -18260, 0.5},
        {FirstDayOfYear1 - 0.5, -693593, 0.5},
        {LastDayOfYear9999 + 1.5, 2958466, 0.5},
    };
    for (const TTimeOfDayCase &Case : Cases) {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(DayOf(Case.Value), Case.Day);
        EXPECT_EQ(TimeOfDayFraction(Case.Value), Case.Fraction);
        EXPECT_EQ(WithTimeOfDay(Case.Day, Case.Fraction), Case.Value);
    }
    // On day 0 the sign of a value is lost: -0.75 lies on day 0 at 18:00,
    // which is written back as 0.75.
    EXPECT_EQ(DayOf(-0.75), 0);
    EXPECT_EQ(TimeOfDayFraction(-0.75), 0.75);
    EXPECT_EQ(WithTimeOfDay(0, 0.75), 0.75);
}

TEST(DayOf, FailsOutsideTheDecodableDays)
{
    EXPECT_EQ(DayOf(23242572.5), 23242572);
    // The limit applies to the whole part: 23242572.5 is still on the last day, while 23242573.0
    // is past it.
    for (double Value : {FirstDayOfYear1 - 1, 23242573.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(Value);
        ExpectConvertError([&] { DayOf(Value); });
    }
}

// std::chrono's proleptic Gregorian calendar, an implementation written
// apart from ours, checks the conversions and the month shift day by day.
namespace chrono = std::chrono;

// Day 0 in std::chrono's count of days from 1 January 1970.
const int ChronoDayZero = chrono::sys_days {chrono::year {1899} / 12 / 30}.time_since_epoch().count();

// The sum is a count from 1 January 1970: day 25569 becomes 0, which is that date.
chrono::year_month_day ChronoDateOf(int32_t DayNumber)
{
    return chrono::sys_days {chrono::days {DayNumber + ChronoDayZero}};
}

int32_t ChronoDayNumberOf(const chrono::year_month_day &Date)
{
    return chrono::sys_days {Date}.time_since_epoch().count() - ChronoDayZero;
}

TCalendarDate CalendarDateOf(const chrono::year_month_day &Date)
{
    // The casts narrow to 16 bits, which loses nothing for the years 1 to 9999 that the tests pass
    // in.
    return {static_cast<uint16_t>(static_cast<int>(Date.year())),
        static_cast<uint16_t>(static_cast<unsigned>(Date.month())),
        static_cast<uint16_t>(static_cast<unsigned>(Date.day()))};
}

TEST(Calendar, AgreesWithStdChronoOnEveryEncodableDay)
{
    // Fixes the offset between the two counts first, so that a wrong one fails here and not as a
    // date mismatch.
    ASSERT_EQ(ChronoDayZero, -25569);
    for (int32_t Day = FirstDayOfYear1; Day <= LastDayOfYear9999; ++Day) {
        const chrono::year_month_day Expected = ChronoDateOf(Day);
        const TCalendarDate Date = DateToCalendar(Day);
        ASSERT_EQ(Date, CalendarDateOf(Expected)) << "at day " << Day;
        ASSERT_EQ(CalendarToDate(Date.Year, Date.Month, Date.Day), Day) << "at " << Date;
    }
}

// Date moved by Months as std::chrono moves a year_month, the day then cut
// back to the last day of the month where that month is shorter.
chrono::year_month_day ChronoShift(const chrono::year_month_day &Date, int32_t Months)
{
    // The division binds first and forms a year and month, so the months are added without the day
    // having a say.
    const chrono::year_month Target = Date.year() / Date.month() + chrono::months {Months};
    const chrono::year_month_day Kept = Target / Date.day();
    // 31 January 2024 moved by one month is first 31 February, which is not ok() and becomes 29
    // February.
    return Kept.ok() ? Kept : chrono::year_month_day {Target / chrono::last};
}

TEST(ShiftMonths, AgreesWithStdChronoOnEveryEncodableDay)
{
    // Within a year or two every month length and year end is crossed; the
    // long shifts reach the far end of the calendar, where the day's own
    // count decides whether the target year still exists.
    const int32_t ShortShifts[] = {1, -1, 2, -2, 11, -11, 12, -12, 13, -13, 48, -48};
    for (int32_t Day = FirstDayOfYear1; Day <= LastDayOfYear9999; ++Day) {
        const chrono::year_month_day Date = ChronoDateOf(Day);
        const int Year = static_cast<int>(Date.year());
        const auto Month = static_cast<int32_t>(static_cast<unsigned>(Date.month()));
        // The shifts that keep the target in the years 1 to 9999.
        const int32_t Earliest = -12 * (Year - 1) - (Month - 1);
        // For June 2025 the bounds are -24293 and 95694. They are 119987 apart whatever the month,
        // so each day picks among 119988 shifts. The product below is formed in 64 bits because it
        // grows to about 2.9e10.
        const int32_t Latest = 12 * (MaxEncodableYear - Year) + (12 - Month);
        // One long shift a day, stepping through the whole reachable span.
        const int32_t Long = Earliest
            + static_cast<int32_t>(static_cast<int64_t>(Day - FirstDayOfYear1) * 7919 % (Latest - Earliest + 1));
        for (int32_t Months : ShortShifts) {
            // Near the ends some short shifts leave the calendar; they are passed over, as failure
            // is checked separately below.
            if (Months < Earliest || Months > Latest)
                continue;
            ASSERT_EQ(ShiftMonths(Day, Months), ChronoDayNumberOf(ChronoShift(Date, Months)))
                << "at " << CalendarDateOf(Date) << " by " << Months;
        }
        ASSERT_EQ(ShiftMonths(Day, Long), ChronoDayNumberOf(ChronoShift(Date, Long)))
            << "at " << CalendarDateOf(Date) << " by " << Long;
        // Whole years, as the age's first step moves: twelve months each.
        for (int32_t Years : {1, -1, 4, -4, Long / 12}) {
            // Long / 12 is never passed over: the division truncates toward zero, so twelve times
            // its result lies between 0 and Long, and both are within the bounds.
            if (12 * Years < Earliest || 12 * Years > Latest)
                continue;
            ASSERT_EQ(ShiftYears(CalendarDateOf(Date), Years), CalendarDateOf(ChronoShift(Date, 12 * Years)))
                << "at " << CalendarDateOf(Date) << " by " << Years << " years";
        }
        // Just past either end fails; every 997th day suffices, as failing
        // is slow.
        if (Day % 997 == 0) {
            SCOPED_TRACE(testing::Message() << "at " << CalendarDateOf(Date));
            // One month below Earliest is December of year 0, and one above Latest is January
            // 10000.
            ExpectConvertError([&] { ShiftMonths(Day, Earliest - 1); });
            ExpectConvertError([&] { ShiftMonths(Day, Latest + 1); });
        }
    }
}

} // namespace
