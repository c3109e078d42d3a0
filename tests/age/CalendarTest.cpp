#include "TestDates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double FirstEncodableDay = -693593;  // 1 January 0001
constexpr double LastEncodableDay = 2958465;   // 31 December 9999

void ExpectConvertError(auto&& Operation)
{
    try {
        Operation();
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& Error) {
        EXPECT_EQ(std::string(Error.what()), "Invalid argument to date encode");
    }
}

struct TDayNumberCase {
    TCalendarDate Date;
    double DayNumber;
};

std::ostream& operator<<(std::ostream& Out, const TDayNumberCase& Case)
{
    return Out << Case.Date << " is day " << Case.DayNumber;
}

class DayNumbers : public testing::TestWithParam<TDayNumberCase> {};

TEST_P(DayNumbers, EncodeAndDecode)
{
    const auto [Date, DayNumber] = GetParam();
    EXPECT_EQ(CalendarToDate(Date.Year, Date.Month, Date.Day), DayNumber);
    EXPECT_EQ(DateToCalendar(DayNumber), Date);
}

INSTANTIATE_TEST_SUITE_P(Calendar, DayNumbers, testing::Values(
    TDayNumberCase {{1899, 12, 30}, 0},
    TDayNumberCase {{1900, 1, 1}, 2},
    TDayNumberCase {{2025, 6, 10}, 45818},
    TDayNumberCase {{2000, 2, 29}, 36585},
    TDayNumberCase {{1850, 1, 1}, -18260},
    TDayNumberCase {{1600, 3, 1}, -109511},
    TDayNumberCase {{1, 1, 1}, FirstEncodableDay},
    TDayNumberCase {{9999, 12, 31}, LastEncodableDay}));

TEST(CalendarToDate, RejectsInvalidDates)
{
    const TCalendarDate Invalid[] = {
        {0, 1, 1}, {10000, 1, 1}, {65535, 12, 31}, {2025, 0, 1}, {2025, 13, 1},
        {2025, 1, 0}, {2025, 1, 32}, {2025, 4, 31}, {1900, 2, 29}, {2023, 2, 29},
    };
    for (const TCalendarDate& Date : Invalid) {
        SCOPED_TRACE(testing::Message() << Date.Year << '-' << Date.Month << '-' << Date.Day);
        ExpectConvertError([&] { CalendarToDate(Date.Year, Date.Month, Date.Day); });
    }
}

TEST(Calendar, EveryEncodableDayRoundTripsAndFollowsTheDayBefore)
{
    TCalendarDate Previous = {0, 12, 31};
    for (double Day = FirstEncodableDay; Day <= LastEncodableDay; ++Day) {
        const TCalendarDate Date = DateToCalendar(Day);
        ASSERT_EQ(CalendarToDate(Date.Year, Date.Month, Date.Day), Day);
        const bool NextDayOfMonth = Date.Year == Previous.Year && Date.Month == Previous.Month
            && Date.Day == Previous.Day + 1;
        const bool FirstOfNextMonth = Date.Day == 1
            && ((Date.Year == Previous.Year && Date.Month == Previous.Month + 1)
                || (Date.Year == Previous.Year + 1 && Date.Month == 1 && Previous.Month == 12));
        ASSERT_TRUE(NextDayOfMonth || FirstOfNextMonth) << "at day " << Day;
        Previous = Date;
    }
}

TEST(DateToCalendar, TakesTheWholePartTowardZero)
{
    EXPECT_EQ(DateToCalendar(-0.5), (TCalendarDate {1899, 12, 30}));
    EXPECT_EQ(DateToCalendar(-1.25), (TCalendarDate {1899, 12, 29}));
    EXPECT_EQ(DateToCalendar(45818.999), (TCalendarDate {2025, 6, 10}));
}

TEST(DateToCalendar, DecodesTheDayAfterTheLastEncodableOne)
{
    EXPECT_EQ(DateToCalendar(LastEncodableDay + 1), (TCalendarDate {10000, 1, 1}));
    EXPECT_EQ(DateToCalendar(LastEncodableDay + 1.75), (TCalendarDate {10000, 1, 1}));
}

TEST(DateToCalendar, FailsWhereTheYearDoesNotFitItsField)
{
    constexpr double LastDayOfYear65535 = 23242572;
    EXPECT_EQ(DateToCalendar(LastDayOfYear65535), (TCalendarDate {65535, 12, 31}));
    const double Undecodable[] = {
        FirstEncodableDay - 1, LastDayOfYear65535 + 1, -1e300, 1e300,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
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

std::ostream& operator<<(std::ostream& Out, const TShiftCase& Case)
{
    return Out << Case.Value << " by " << Case.Months << " months";
}

class MonthShifts : public testing::TestWithParam<TShiftCase> {};

TEST_P(MonthShifts, MoveByCalendarMonths)
{
    const auto [Value, Months, Expected] = GetParam();
    EXPECT_EQ(ShiftMonths(Value, Months), Expected);
}

double Day(uint16_t Year, uint16_t Month, uint16_t DayOfMonth)
{
    return CalendarToDate(Year, Month, DayOfMonth);
}

INSTANTIATE_TEST_SUITE_P(Calendar, MonthShifts, testing::Values(
    TShiftCase {Day(2024, 3, 31), -1, Day(2024, 2, 29)},
    TShiftCase {Day(2024, 1, 31), 1, Day(2024, 2, 29)},
    TShiftCase {Day(2024, 2, 29), -12, Day(2023, 2, 28)},
    TShiftCase {Day(2024, 1, 15), -13, Day(2022, 12, 15)},
    TShiftCase {Day(2024, 12, 15), 13, Day(2026, 1, 15)},
    TShiftCase {Day(2024, 1, 15), -24, Day(2022, 1, 15)},
    TShiftCase {Day(2024, 1, 31), -11, Day(2023, 2, 28)},
    TShiftCase {Day(2025, 6, 10), 0, Day(2025, 6, 10)},
    TShiftCase {45818.25, -1, 45787.25},
    TShiftCase {-18260.25, 1, -18229.25},
    // The fraction follows the sign of the result, not of the value.
    TShiftCase {Day(1900, 1, 1) + 0.25, -1, Day(1899, 12, 1) - 0.25},
    TShiftCase {-0.5, 1, Day(1900, 1, 30) + 0.5},
    TShiftCase {LastEncodableDay + 1, -12, Day(9999, 1, 1)}));

TEST(ShiftMonths, FailsWhereTheTargetYearCannotBeEncoded)
{
    const TShiftCase Failing[] = {
        {Day(1, 1, 15), -1, 0},
        {Day(1, 12, 15), -12, 0},
        {Day(9999, 12, 1), 1, 0},
        {LastEncodableDay + 1, 0, 0},
        {Day(2025, 6, 10), std::numeric_limits<int32_t>::min(), 0},
        {Day(2025, 6, 10), std::numeric_limits<int32_t>::max(), 0},
        // 65536 + 1000 years back: a 16-bit year would wrap to 1025.
        {Day(2025, 6, 10), -12 * 66536, 0},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0},
    };
    for (const TShiftCase& Case : Failing) {
        SCOPED_TRACE(testing::Message() << Case.Value << " by " << Case.Months);
        ExpectConvertError([&] { ShiftMonths(Case.Value, Case.Months); });
    }
}

} // namespace
