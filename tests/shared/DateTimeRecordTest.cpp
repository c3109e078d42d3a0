#include "shared/DateTimeRecord.h"

#include "ValueTesting.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

using namespace ValueTesting;

struct TRecordCase {
    const char *Name;
    double Value;
    TDateTimeRecord Record;
};

std::ostream &operator<<(std::ostream &Out, const TRecordCase &Case)
{
    return Out << Case.Name;
}

class ValueToRecordTest : public testing::TestWithParam<TRecordCase> { };

TEST_P(ValueToRecordTest, SplitsTheRoundedMilliseconds)
{
    const TRecordCase &Case = GetParam();
    EXPECT_EQ(ValueToRecord(Case.Value), Case.Record);
}

INSTANTIATE_TEST_SUITE_P(DateTimeRecord, ValueToRecordTest,
    testing::Values(TRecordCase {"stored value", StoredValue, Record(2017, 1, 23, 1, 14, 50, 19, 975)},
        TRecordCase {"day 0", 0.0, Record(1899, 12, 30, 6, 0, 0, 0, 0)},
        TRecordCase {"noon", 45818.5, Record(2025, 6, 10, 2, 12, 0, 0, 0)},
        // 1/2048 and 3/2048 of a day are exactly 42 187.5 and 126 562.5 ms.
        TRecordCase {"tie rounds up to even", 1.0 / 2048, Record(1899, 12, 30, 6, 0, 0, 42, 188)},
        TRecordCase {"tie rounds down to even", 3.0 / 2048, Record(1899, 12, 30, 6, 0, 2, 6, 562)},
        // The double product of this value is 3694344619977.5 exactly and would
        // round to ...978; the exact product lies below the half.
        TRecordCase {"no false tie", 42758.618286776618, Record(2017, 1, 23, 1, 14, 50, 19, 977)},
        TRecordCase {"last millisecond rounds into the next day", 0.99999999999, Record(1899, 12, 31, 0, 0, 0, 0, 0)},
        TRecordCase {"negative: day before day 0", -1.0 - StoredFraction, Record(1899, 12, 29, 5, 14, 50, 19, 975)},
        TRecordCase {"negative: 1 January 1850 06:00", -18260.25, Record(1850, 1, 1, 2, 6, 0, 0, 0)},
        TRecordCase {"negative: tie on the absolute value", -3.0 / 2048, Record(1899, 12, 30, 6, 0, 2, 6, 562)},
        TRecordCase {"first day", -693593.0, Record(1, 1, 1, 1, 0, 0, 0, 0)},
        TRecordCase {"last day", 2958465.5, Record(9999, 12, 31, 5, 12, 0, 0, 0)}));

TEST(ValueToRecord, RejectsDaysOutOfRange)
{
    const double OutOfRange[] = {
        2958466.0,          // 1 January 10000
        2958465.9999999995, // 31 December 9999 rounding into 10000
        -693594.0,          // before 1 January 0001
        1e300,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    for (double Value : OutOfRange)
        EXPECT_THROW(ValueToRecord(Value), EConvertError) << Exactly(Value);
}

class RecordToValueTest : public testing::TestWithParam<TRecordCase> { };

TEST_P(RecordToValueTest, AddsTheFractionRoundedFirst)
{
    const TRecordCase &Case = GetParam();
    EXPECT_TRUE(SameBits(RecordToValue(Case.Record), Case.Value)) << Case.Record;
}

INSTANTIATE_TEST_SUITE_P(DateTimeRecord, RecordToValueTest,
    testing::Values(
        // The fraction is rounded to a double before it is added; one rounding
        // of the whole sum would give 37.591122210648145 and
        // -13350.379708634258 for the first two.
        TRecordCase {"5 February 1900 14:11:12.959", 37.591122210648152, Record(1900, 2, 5, 1, 14, 11, 12, 959)},
        TRecordCase {
            "negative day: 12 June 1863 09:06:46.826", -13350.37970863426, Record(1863, 6, 12, 5, 9, 6, 46, 826)},
        TRecordCase {"23 January 2017 14:50:19.975", 42758.618286747682, Record(2017, 1, 23, 1, 14, 50, 19, 975)},
        TRecordCase {"29 December 1899 14:50:19.975", -1.6182867476851852, Record(1899, 12, 29, 5, 14, 50, 19, 975)},
        TRecordCase {"day 0 noon", 0.5, Record(1899, 12, 30, 6, 12, 0, 0, 0)},
        TRecordCase {"day of week not read", 0.25, Record(1899, 12, 30, 3, 6, 0, 0, 0)},
        TRecordCase {"first day", -693593.0, Record(1, 1, 1, 1, 0, 0, 0, 0)},
        TRecordCase {
            "last millisecond of the last day", 2958465.9999999884, Record(9999, 12, 31, 5, 23, 59, 59, 999)}));

TEST(RecordToValue, RejectsInvalidFields)
{
    const TRecordCase Invalid[] = {
        {"29 February 2017", 0, Record(2017, 2, 29, 3, 0, 0, 0, 0)},
        {"year 0", 0, Record(0, 1, 1, 0, 0, 0, 0, 0)},
        {"hour 24", 0, Record(2017, 1, 23, 1, 24, 0, 0, 0)},
        {"minute 60", 0, Record(2017, 1, 23, 1, 0, 60, 0, 0)},
        {"second 60", 0, Record(2017, 1, 23, 1, 0, 0, 60, 0)},
        {"millisecond 1000", 0, Record(2017, 1, 23, 1, 0, 0, 0, 1000)},
    };
    for (const TRecordCase &Case : Invalid)
        EXPECT_THROW(RecordToValue(Case.Record), EConvertError) << Case.Name;
}

TEST(RecordWithDate, KeepsTheTimeOfDay)
{
    const TDateTimeRecord Moved = RecordWithDate(Record(2017, 1, 23, 1, 14, 50, 19, 975), 1990, 1, 23);
    EXPECT_EQ(Moved, Record(1990, 1, 23, 2, 14, 50, 19, 975));
    EXPECT_THROW(RecordWithDate(Moved, 1990, 2, 30), EConvertError);
}

} // namespace
