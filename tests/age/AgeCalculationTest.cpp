/*
 * Pins down how CalculateAge measures the distance between a birth value and a reference, the
 * start of the day after today, as years, months, days and a total of months. Tables of worked
 * dates fix the results, a sweep over the calendar finds where they stop, and a grid of references
 * and spans is compared with AgeBySixSteps. The span functions and ReferenceDateFor are also
 * tested on their own.
 */
#include "TestDates.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <string>

namespace {

constexpr TCalendarDate June10th2025 = {2025, 6, 10};

struct TAgeCase {
    TCalendarDate Birth;
    TCalendarDate Today;
    TAgeBreakdown Expected;
};

std::ostream &operator<<(std::ostream &Out, const TAgeCase &Case)
{
    return Out << "born " << Case.Birth << ", today " << Case.Today;
}

class WorkedAges : public testing::TestWithParam<TAgeCase> { };

TEST_P(WorkedAges, GiveTheDocumentedBreakdown)
{
    const TAgeCase &Case = GetParam();
    // The units are average lengths, so a birth on 11 June 1991 falls just short of 34 years of
    // 365.25 days; the first anchor, 11 June 1992, then leaves more than 365.25 days, which makes
    // 12 months of 30.4375 and not 11.
    EXPECT_EQ(CalculateAge(BirthAt(Case.Birth), ReferenceDateFor(Case.Today)), Case.Expected);
}

// The fourth expected number is the whole span in months. Years and months move the anchor back
// from the reference even for a birth still to come: for 10 June 2026, 0 years and 11 months lead
// from 11 June 2025 to 11 July 2024, which is 699 days before the birth.
INSTANTIATE_TEST_SUITE_P(Age, WorkedAges,
    testing::Values(
        // birthdays around today
        TAgeCase {{1990, 6, 10}, June10th2025, {35, 0, 0, 420}},
        TAgeCase {{1990, 6, 11}, June10th2025, {34, 11, 29, 419}},
        TAgeCase {{1990, 6, 9}, June10th2025, {35, 0, 1, 420}},
        // born today, yesterday, tomorrow and later: spans are distances
        TAgeCase {{2025, 6, 10}, June10th2025, {0, 0, 0, 0}}, TAgeCase {{2025, 6, 9}, June10th2025, {0, 0, 1, 0}},
        TAgeCase {{2025, 6, 11}, June10th2025, {0, 0, 0, 0}}, TAgeCase {{2025, 6, 20}, June10th2025, {0, 0, 9, 0}},
        TAgeCase {{2026, 6, 10}, June10th2025, {0, 11, 699, 11}},
        TAgeCase {{2027, 6, 10}, June10th2025, {1, 35, 2160, 23}},
        // leap days and month ends cut back
        TAgeCase {{2000, 2, 29}, {2025, 2, 27}, {24, 11, 27, 299}},
        TAgeCase {{2000, 2, 29}, {2025, 2, 28}, {25, 0, 0, 300}},
        TAgeCase {{2000, 2, 29}, {2024, 2, 28}, {23, 11, 27, 287}},
        TAgeCase {{2000, 2, 29}, {2024, 2, 29}, {24, 0, 0, 288}},
        TAgeCase {{2000, 1, 31}, {2025, 5, 30}, {25, 3, 28, 303}},
        TAgeCase {{2020, 10, 31}, {2025, 3, 30}, {4, 4, 29, 52}},
        // average lengths over- and under-counting the calendar
        TAgeCase {{1991, 6, 11}, June10th2025, {33, 12, 0, 407}},
        TAgeCase {{1990, 1, 10}, June10th2025, {35, 4, 31, 424}},
        TAgeCase {{2010, 1, 9}, {2025, 3, 10}, {15, 1, 32, 181}},
        TAgeCase {{2001, 3, 25}, {2024, 1, 23}, {22, 10, 1, 273}},
        TAgeCase {{2023, 3, 1}, {2024, 2, 29}, {1, 0, 0, 12}},
        // far from today
        TAgeCase {{1900, 1, 1}, June10th2025, {125, 5, 9, 1505}},
        TAgeCase {{2700, 6, 16}, June10th2025, {674, 16187, 985399, 8099}},
        TAgeCase {{9990, 6, 10}, {9999, 12, 31}, {9, 6, 20, 114}}));

TEST(CalculateAge, BeforeDayZeroTheTimeOfDayLengthensTheSpan)
{
    const TDateTime Reference = ReferenceDateFor(June10th2025);
    // The anchors are 11 June and then 11 January 1850, day -18250. The birth value lies 10.618
    // days before that, so 10 days; with the fraction added to day -18260 instead, only 9.38 would
    // remain.
    EXPECT_EQ(CalculateAge(-18260.6182867477, Reference), (TAgeBreakdown {175, 5, 10, 2105}));
    EXPECT_EQ(CalculateAge(BirthAt({1850, 1, 1}), Reference), (TAgeBreakdown {175, 5, 10, 2105}));
    EXPECT_LT(BirthAt({1899, 12, 29}), -1.0);
}

TEST(CalculateAge, LessThanOneDayFromTheReferenceIsNoAge)
{
    const TDateTime Reference = ReferenceDateFor(June10th2025);
    for (double Offset : {0.0, 0.999, -0.999, 0.5, -0.5})
        EXPECT_EQ(CalculateAge(Reference + Offset, Reference), (TAgeBreakdown {0, 0, 0, 0})) << Offset;
}

TEST(CalculateAge, MeasuresBirthValuesOutsideTheEncodableYears)
{
    // The birth value is never decoded, only measured: the day before
    // 1 January 0001 still gives an age as long as both anchors can be
    // encoded.
    const TDateTime BeforeYearOne = CalendarToDate(1, 1, 1) - 1 - PickerTimeOfDay();
    // 2024 years back from 11 June 2025 is 11 June of year 1, and 5 months more is 11 January, 11
    // whole days after the birth value. Both anchors stay inside the calendar.
    EXPECT_EQ(CalculateAge(BeforeYearOne, ReferenceDateFor(June10th2025)), (TAgeBreakdown {2024, 5, 11, 24292}));
}

// Checks the message as well as the type, since an anchor out of range and a count out of range
// report the same text.
void ExpectAgeFails(TDateTime Birth, TDateTime Reference)
{
    try {
        CalculateAge(Birth, Reference);
        ADD_FAILURE() << "no EConvertError for " << Birth << " at " << Reference;
    } catch (const EConvertError &Error) {
        EXPECT_EQ(std::string(Error.what()), "Invalid argument to date encode");
    }
}

TEST(CalculateAge, FailsWhereAnAnchorCannotBeEncoded)
{
    const TDateTime Reference = ReferenceDateFor(June10th2025);
    ExpectAgeFails(BirthAt({2700, 6, 17}), Reference);  // second anchor before year 1
    ExpectAgeFails(BirthAt({9999, 12, 31}), Reference); // first anchor before year 1
    // The span is under a year, so the first anchor stays at 1 January 10000, which cannot be
    // encoded. The birth in 9990 in the table above works because its 9 years bring the anchor
    // back to 9991.
    ExpectAgeFails(BirthAt({9999, 6, 10}), ReferenceDateFor({9999, 12, 31}));
    // With the reference in the year 10000 even a birth at the reference fails.
    ExpectAgeFails(ReferenceDateFor({9999, 12, 31}), ReferenceDateFor({9999, 12, 31}));
}

TEST(CalculateAge, FailsWhereACountDoesNotFit32Bits)
{
    const TDateTime Reference = ReferenceDateFor(June10th2025);
    // 1e12 days are about 2.7e9 years, so even the smallest count exceeds 2147483647.
    ExpectAgeFails(1e12, Reference);
    ExpectAgeFails(-1e300, Reference);
    ExpectAgeFails(std::numeric_limits<double>::quiet_NaN(), Reference);
    ExpectAgeFails(std::numeric_limits<double>::infinity(), Reference);
    ExpectAgeFails(BirthAt({1990, 1, 1}), std::numeric_limits<double>::quiet_NaN());
}

TEST(CalculateAge, LastWorkingBirthDateWithTodayJune10th2025Is2700June16th)
{
    const TDateTime Reference = ReferenceDateFor(June10th2025);
    // For this day the counts are 674 years and 16187 months, which lead to 11 June 1351 and then
    // to 11 July of year 2. One day later the years reach 675, and the second anchor falls before
    // year 1.
    const double LastWorkingDay = CalendarToDate(2700, 6, 16);
    for (double Day = CalendarToDate(1, 1, 1); Day <= CalendarToDate(9999, 12, 31); ++Day) {
        // The time of day points away from zero, so that the whole part stays the day: day -1 at
        // 0.25 is -1.25, not -0.75.
        const TDateTime Birth = Day >= 0 ? Day + PickerTimeOfDay() : Day - PickerTimeOfDay();
        bool Failed = false;
        try {
            CalculateAge(Birth, Reference);
        } catch (const EConvertError &) {
            Failed = true;
        }
        ASSERT_EQ(Failed, Day > LastWorkingDay) << "at day " << Day;
    }
}

TEST(Spans, AreDistancesInDays)
{
    EXPECT_EQ(SpanInDays(10.5, 2.25), 8.25);
    EXPECT_EQ(SpanInDays(2.25, 10.5), 8.25);
    EXPECT_EQ(SpanInDays(-3.5, 1.0), 4.5);
    EXPECT_EQ(SpanInDays(7.0, 7.0), 0.0);
}

struct TWholeUnitsCase {
    double Span;
    int32_t Years;
    int32_t Months;
    int32_t Days;
};

TEST(Spans, WholeUnitsTruncate)
{
    // Each unit counts the whole span anew and is no remainder of a larger one: 365.25 days are 1
    // year, 12 months and 365 days at once.
    const TWholeUnitsCase Cases[] = {
        {0.0, 0, 0, 0},
        {0.9999, 0, 0, 0},
        {30.4374, 0, 0, 30},
        {30.4375, 0, 1, 30},
        {365.2499, 0, 11, 365},
        {365.25, 1, 12, 365},
        {365.3817, 1, 12, 365},
        {2147483647.0, 5879489, 70553877, 2147483647},
    };
    for (const TWholeUnitsCase &Case : Cases) {
        SCOPED_TRACE(Case.Span);
        // Moving both ends must change nothing, wherever they lie around day 0, and the months are
        // asked for with the ends swapped to show that their order does not matter.
        for (double From : {0.0, 1000.5, -1000.5}) {
            EXPECT_EQ(WholeYearsOfSpan(From, From + Case.Span), Case.Years);
            EXPECT_EQ(WholeMonthsOfSpan(From + Case.Span, From), Case.Months);
            EXPECT_EQ(WholeDaysOfSpan(From, From + Case.Span), Case.Days);
        }
    }
}

TEST(Spans, WholeDaysFailWhereTheyDoNotFit32Bits)
{
    EXPECT_THROW(WholeDaysOfSpan(0.0, 2147483648.0), EConvertError);
    EXPECT_THROW(WholeMonthsOfSpan(0.0, 1e300), EConvertError);
    EXPECT_THROW(WholeYearsOfSpan(0.0, std::numeric_limits<double>::infinity()), EConvertError);
    // Infinity less infinity is NaN, not 0, so equal ends do not make an empty span here.
    EXPECT_THROW(WholeYearsOfSpan(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()),
        EConvertError);
}

TEST(ReferenceDateFor, IsTheStartOfTomorrow)
{
    EXPECT_EQ(ReferenceDateFor({2025, 6, 10}), 45819.0);
    EXPECT_EQ(ReferenceDateFor({1899, 12, 30}), 1.0);
    // Before day 0 the whole day still steps forward by one: the start of
    // 30 December 1899 is 0, of 1 January 1850 its day number -18260.
    EXPECT_EQ(ReferenceDateFor({1899, 12, 29}), 0.0);
    EXPECT_EQ(ReferenceDateFor({1849, 12, 31}), -18260.0);
    // The reference may lie one day past the last encodable date, day 2958465, although today
    // itself may not.
    EXPECT_EQ(ReferenceDateFor({9999, 12, 31}), 2958466.0);
    EXPECT_THROW(ReferenceDateFor({2025, 2, 29}), EConvertError);
    EXPECT_THROW(ReferenceDateFor({10000, 1, 1}), EConvertError);
}

TEST(CalculateAge, EqualsItsSixStepsForAnyReferenceValue)
{
    // References with a time of day too, which the window never passes: a
    // fraction close to 1 before day 0 rounds an anchor onto the day before.
    const double ReferenceDays[] = {
        -693593,
        -693000,
        -400000,
        -18260,
        -366,
        -1,
        0,
        1,
        59,
        61,
        36585,
        45819,
        2958465,
        2958466,
    };
    const double Fractions[] = {0.0, 0.25, 0.6182867477, 0.99999999999, 0.9999999999999998};
    const double Spans[] = {
        0,
        0.5,
        1,
        1.25,
        29.75,
        30.4375,
        31,
        59.5,
        364.6,
        365.25,
        366.3817,
        400.5,
        731,
        3652.4,
        36524.6,
        200000.3,
        1000000,
        -0.5,
        -1,
        -31,
        -365.25,
        -3652.4,
        -200000.3,
    };
    // Counts the combinations for which both calculations gave an age. The tables make 14 * 5 * 23
    // = 1610 of them, and the check at the end keeps the test from passing on failures alone.
    int32_t Compared = 0;
    for (double Day : ReferenceDays) {
        for (double Fraction : Fractions) {
            const TDateTime Reference = WithTimeOfDay(Day, Fraction);
            for (double Span : Spans) {
                const TDateTime Birth = Reference - Span;
                // With the stream's usual six digits, -693593.25 would print as -693593 and hide
                // the fraction that matters.
                SCOPED_TRACE(
                    testing::Message() << std::setprecision(17) << "born " << Birth << ", reference " << Reference);
                try {
                    const TAgeBreakdown Expected = AgeBySixSteps(Birth, Reference);
                    EXPECT_EQ(CalculateAge(Birth, Reference), Expected);
                    ++Compared;
                } catch (const EConvertError &) {
                    EXPECT_THROW(CalculateAge(Birth, Reference), EConvertError);
                }
            }
        }
    }
    // Most of the table gives an age; the failures lie at the calendar's ends.
    EXPECT_GT(Compared, 1200);
}

TEST(CalculateAge, SecondShiftStartsFromTheDayTheFirstAnchorRoundedOnto)
{
    // 29 December 1899 at the last representable instant before its end.
    // Moved back a year, to day -366 less that time of day, the anchor's
    // value rounds to -367.0, 28 December 1898 at 00:00: the second shift
    // starts from there, a day earlier than the shifted calendar date.
    const TDateTime Reference = -1.9999999999999998;
    // The span of 398.5 days gives 1 year and 13 months in total. From -367.0 to the birth are
    // 33.5 days, 1 month; a month before 28 December 1898 is day -397, which leaves 3.5 days, so
    // 3.
    const TDateTime Birth = -400.5;
    EXPECT_EQ(ShiftMonths(Reference, -12), -367.0);
    EXPECT_EQ(CalculateAge(Birth, Reference), (TAgeBreakdown {1, 1, 3, 13}));
}

} // namespace
