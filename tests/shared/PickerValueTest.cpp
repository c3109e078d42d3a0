// The picker's value and the calendar's last-change record, to the bit, with
// no window: what the control reports comes in as date-time records, as
// every platform's picker hands it over.

#include "shared/PickerValue.h"

#include "shared/LocalClock.h"

#include "ValueTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using namespace ValueTesting;

// A value moved to Value through the two setters, whatever it held.
TPickerValue Holding(double Value)
{
    TPickerValue Held(StoredValue);
    Held.SetTime(Value);
    Held.SetDate(Value);
    return Held;
}

struct TStartCase {
    const char *Name;
    double Start;
};

std::ostream &operator<<(std::ostream &Out, const TStartCase &Case)
{
    return Out << Case.Name;
}

class LoadingTheDescription : public testing::TestWithParam<TStartCase> { };

TEST_P(LoadingTheDescription, GivesTheStoredValueWhateverTheStart)
{
    TPickerValue Value(GetParam().Start);

    // The window description sets Date, then Time.
    Value.SetDate(StoredValue);
    Value.SetTime(StoredValue);

    EXPECT_TRUE(SameBits(Value.Value(), StoredValue));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, LoadingTheDescription,
    testing::Values(TStartCase {"midnight", 45818.0},
        TStartCase {"last millisecond of a day", 45818.0 + 86399999.0 / 86400000.0},
        TStartCase {"stored time of day already", 45000.0 + StoredFraction}, TStartCase {"negative start", -18260.25}));

struct TSetterCase {
    const char *Name;
    double Start;
    double Value;
    double Expected;
};

std::ostream &operator<<(std::ostream &Out, const TSetterCase &Case)
{
    return Out << Case.Name;
}

class SetDate : public testing::TestWithParam<TSetterCase> { };

TEST_P(SetDate, TakesTheDayAndKeepsTheTimeOfDay)
{
    const TSetterCase &Case = GetParam();
    TPickerValue Held = Holding(Case.Start);
    ASSERT_TRUE(SameBits(Held.Value(), Case.Start));

    Held.SetDate(Case.Value);
    EXPECT_TRUE(SameBits(Held.Value(), Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, SetDate,
    testing::Values(TSetterCase {"day taken, time of day kept", StoredValue, 32896.9, 32896.0 + StoredFraction},
        TSetterCase {"negative day: time of day subtracted", StoredValue, -1.9, -1.0 - StoredFraction},
        TSetterCase {"between -1 and 0 is day 0", StoredValue, -0.3, StoredFraction},
        TSetterCase {"from a negative value", -1.25, 5.5, 5.25},
        TSetterCase {"same day: bit for bit", StoredValue, 42758.1, StoredValue}));

class SetTime : public testing::TestWithParam<TSetterCase> { };

TEST_P(SetTime, TakesTheTimeOfDayAndKeepsTheDay)
{
    const TSetterCase &Case = GetParam();
    TPickerValue Held = Holding(Case.Start);

    Held.SetTime(Case.Value);
    EXPECT_TRUE(SameBits(Held.Value(), Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, SetTime,
    testing::Values(TSetterCase {"time of day taken, day kept", 42758.25, 100.5, 42758.5},
        TSetterCase {"negative value gives its absolute fraction", 42758.25, -3.5, 42758.5},
        TSetterCase {"negative day: fraction subtracted", -1.25, 0.75, -1.75},
        TSetterCase {"equal fraction: nothing changes", StoredValue, -7.0 - StoredFraction, StoredValue}));

TEST(PickerValue, RefusesADayNoRecordCanHoldAndKeepsTheValue)
{
    const double Days[] = {
        2958466.5, // year 10000
        -700000.0, // before year 1
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (const double Day : Days) {
        TPickerValue Held(StoredValue);
        EXPECT_THROW(Held.SetDate(Day), EConvertError) << Exactly(Day);
        EXPECT_TRUE(SameBits(Held.Value(), StoredValue));
    }

    // The time of day alone can carry the last day into the year 10000.
    TPickerValue LastDay(2958465.5);
    EXPECT_THROW(LastDay.SetTime(0.9999999999), EConvertError);
    EXPECT_TRUE(SameBits(LastDay.Value(), 2958465.5));
    EXPECT_THROW(LastDay.SetTime(std::numeric_limits<double>::quiet_NaN()), EConvertError);
    EXPECT_TRUE(SameBits(LastDay.Value(), 2958465.5));
}

struct TFieldCase {
    const char *Name;
    double Start;
    TCalendarDate Shown;
    double Expected;
};

std::ostream &operator<<(std::ostream &Out, const TFieldCase &Case)
{
    return Out << Case.Name;
}

class ChangeInTheField : public testing::TestWithParam<TFieldCase> { };

TEST_P(ChangeInTheField, TakesTheDayAndKeepsTheTimeOfDay)
{
    const TFieldCase &Case = GetParam();
    TPickerValue Held = Holding(Case.Start);

    Held.Changed(Held.RecordOf(Case.Shown));
    EXPECT_TRUE(SameBits(Held.Value(), Case.Expected));
    EXPECT_EQ(Held.Date(), Case.Shown);

    // The same date reported again changes nothing.
    Held.Changed(Held.RecordOf(Case.Shown));
    EXPECT_TRUE(SameBits(Held.Value(), Case.Expected));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, ChangeInTheField,
    testing::Values(TFieldCase {"1990", StoredValue, {1990, 1, 23}, 32896.0 + StoredFraction},
        TFieldCase {"29 December 1899", StoredValue, {1899, 12, 29}, -1.0 - StoredFraction},
        TFieldCase {"30 December 1899", StoredValue, {1899, 12, 30}, StoredFraction},
        TFieldCase {"from a negative value", -1.25, {1900, 1, 4}, 5.25}));

TEST(PickerValue, ChangeInTheFieldTakesOnlyTheReportedDay)
{
    // With the calendar closed the record's time of day is not read: rule 1
    // keeps the value's, to the bit.
    TPickerValue Held(StoredValue);
    Held.Changed(Record(1990, 1, 23, 2, 0, 0, 0, 0));
    EXPECT_TRUE(SameBits(Held.Value(), 32896.0 + StoredFraction));
}

TEST(PickerValue, RecordIsTheValueToTheMillisecond)
{
    const TPickerValue Held(StoredValue);
    EXPECT_EQ(Held.Record(), Record(2017, 1, 23, 1, 14, 50, 19, 975));
    EXPECT_EQ(Held.Date(), (TCalendarDate {2017, 1, 23}));
    // Another date as the control reports it: the value's time of day, the
    // day of the week following the date.
    EXPECT_EQ(Held.RecordOf({1899, 12, 29}), Record(1899, 12, 29, 5, 14, 50, 19, 975));
}

struct TCalendarCase {
    const char *Name;
    double Start;
    // Days chosen in turn before the calendar closes; none for Escape.
    std::vector<TCalendarDate> Chosen;
    double Expected;
};

std::ostream &operator<<(std::ostream &Out, const TCalendarCase &Case)
{
    return Out << Case.Name;
}

class DropDownCalendar : public testing::TestWithParam<TCalendarCase> { };

TEST_P(DropDownCalendar, KeepsTheLastChoice)
{
    const TCalendarCase &Case = GetParam();
    TPickerValue Held = Holding(Case.Start);

    Held.DropDown();
    EXPECT_TRUE(Held.DroppedDown());
    for (const TCalendarDate &Day : Case.Chosen) {
        const TDateTimeRecord Reported = Held.RecordOf(Day);
        Held.Changed(Reported);
        // While the calendar is open the value is the record's value as it
        // is.
        EXPECT_TRUE(SameBits(Held.Value(), RecordToValue(Reported)));
        EXPECT_EQ(Held.Record(), Reported);
        EXPECT_TRUE(Held.DroppedDown());
    }
    Held.CloseUp();

    EXPECT_FALSE(Held.DroppedDown());
    EXPECT_TRUE(SameBits(Held.Value(), Case.Expected));
}

const double January17 = CalendarToDate(2017, 1, 17);
const double NegativeStored = -1.0 - StoredFraction;

INSTANTIATE_TEST_SUITE_P(PickerValue, DropDownCalendar,
    testing::Values(TCalendarCase {"a day chosen", StoredValue, {{2017, 1, 17}}, January17 + ChosenFraction},
        TCalendarCase {"the day shown chosen", StoredValue, {{2017, 1, 23}}, StoredDay + ChosenFraction},
        TCalendarCase {"closed without a choice", StoredValue, {}, StoredValue},
        TCalendarCase {"negative value, closed without a choice", NegativeStored, {}, NegativeStored},
        TCalendarCase {"negative value, a day chosen", NegativeStored, {{1899, 12, 28}}, -2.0 - ChosenFraction},
        TCalendarCase {"negative value, day 0 chosen", NegativeStored, {{1899, 12, 30}}, ChosenFraction},
        TCalendarCase {
            "the last of two choices", StoredValue, {{1990, 4, 3}, {2017, 1, 17}}, January17 + ChosenFraction}));

// Values the record rounds to the millisecond, some of them into the next
// day, which the control then shows.
const TStartCase RoundedValues[] = {{"stored value", StoredValue}, {"day 0", 0.0}, {"negative day", NegativeStored},
    {"first day", -693593.0}, {"last millisecond of the last day", 2958465.9999999884},
    {"within half a millisecond of midnight", 45818.999999995},
    {"negative, within half a millisecond of midnight", -45818.999999995}};

class ClosedWithoutAChoice : public testing::TestWithParam<TStartCase> { };

TEST_P(ClosedWithoutAChoice, LeavesTheValueBitForBit)
{
    TPickerValue Held(GetParam().Start);
    Held.DropDown();
    Held.CloseUp();
    EXPECT_TRUE(SameBits(Held.Value(), GetParam().Start));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, ClosedWithoutAChoice, testing::ValuesIn(RoundedValues));

// The field reports the date it shows as it takes the focus or a key.
class ShownDateReported : public testing::TestWithParam<TStartCase> { };

TEST_P(ShownDateReported, LeavesTheValueBitForBit)
{
    TPickerValue Held(GetParam().Start);
    Held.Changed(Held.RecordOf(Held.Date()));
    EXPECT_TRUE(SameBits(Held.Value(), GetParam().Start));
}

INSTANTIATE_TEST_SUITE_P(PickerValue, ShownDateReported, testing::ValuesIn(RoundedValues));

TEST(PickerValue, ChosenDayTakesTheControlsTimeOfDay)
{
    // The control reports the time of day it holds, 14:50:19.975 to the
    // millisecond; the stored value lies 0.0013 ms beyond it. The chosen
    // value keeps the same millisecond but not the stored bits.
    TPickerValue Held(StoredValue);
    Held.DropDown();
    Held.Changed(Held.RecordOf({2017, 1, 17}));
    Held.CloseUp();

    EXPECT_TRUE(SameBits(Held.Value(), January17 + ChosenFraction));
    EXPECT_EQ(Held.Record(), Record(2017, 1, 17, 2, 14, 50, 19, 975));
    const double Fraction = Held.Value() - January17;
    EXPECT_NE(Fraction, StoredFraction);
    EXPECT_LT(std::fabs(Fraction - StoredFraction), 2e-11);
}

TEST(PickerValue, MidnightReportedWhileDroppedDownIsTakenAsItIs)
{
    // The control's answer: the picker does not put its own time of day
    // back, neither while the calendar is open nor when it closes.
    TPickerValue Held(StoredValue);
    Held.DropDown();
    Held.Changed(Record(2017, 1, 17, 2, 0, 0, 0, 0));
    EXPECT_TRUE(SameBits(Held.Value(), January17));
    Held.CloseUp();
    EXPECT_TRUE(SameBits(Held.Value(), January17));
}

TEST(PickerValue, RefusesAReportNoDateCanHold)
{
    const TDateTimeRecord NoDate = Record(2017, 2, 30, 0, 14, 50, 19, 975);

    TPickerValue Closed(StoredValue);
    EXPECT_THROW(Closed.Changed(NoDate), EConvertError);
    EXPECT_TRUE(SameBits(Closed.Value(), StoredValue));

    TPickerValue Open(StoredValue);
    Open.DropDown();
    EXPECT_THROW(Open.Changed(NoDate), EConvertError);
    EXPECT_TRUE(SameBits(Open.Value(), StoredValue));
    EXPECT_TRUE(Open.DroppedDown());
    Open.CloseUp();
    EXPECT_TRUE(SameBits(Open.Value(), StoredValue));
}

TEST(PickerValue, NowIsTheClockAtThatMoment)
{
    // Two readings around the picker's own. The clock may be stepped back
    // between them (a time server, the end of summer time): such a pair
    // proves nothing, and the next is taken.
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const TDateTimeRecord Before = LocalNow();
        const TPickerValue Now = TPickerValue::Now();
        const TDateTimeRecord After = LocalNow();
        const double First = RecordToValue(Before);
        const double Last = RecordToValue(After);
        if (Last < First)
            continue;
        EXPECT_GE(Now.Value(), First) << Exactly(Now.Value()) << " before " << Before;
        EXPECT_LE(Now.Value(), Last) << Exactly(Now.Value()) << " after " << After;
        EXPECT_TRUE(Now.Date() == DateOf(Before) || Now.Date() == DateOf(After)) << Now.Date();
        return;
    }
    FAIL() << "the clock ran backward between every pair of readings";
}

} // namespace
