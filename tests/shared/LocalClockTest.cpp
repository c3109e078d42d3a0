// The platform's reading of the local clock, checked only in what holds at
// any time of any day: a reading is a valid record, and today is the date
// of a reading taken around it.

#include "shared/LocalClock.h"

#include "ValueTesting.h"

#include <gtest/gtest.h>

namespace {

using namespace ValueTesting;

TEST(LocalClock, ReadsAValidRecordWithItsDayOfWeek)
{
    const TDateTimeRecord Now = LocalNow();
    // The fields make a date and a time of day, and the day of the week is
    // the date's: the round trip through a value gives the record back.
    TDateTime Value = 0;
    ASSERT_NO_THROW(Value = RecordToValue(Now)) << Now;
    EXPECT_EQ(ValueToRecord(Value), Now);
}

TEST(LocalClock, TodayIsTheDateOfAReadingAroundIt)
{
    // The date may change between the readings, at midnight; the clock may
    // be stepped back between them, and then the next pair is taken.
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const TDateTimeRecord Before = LocalNow();
        const TCalendarDate Today = LocalToday();
        const TDateTimeRecord After = LocalNow();
        if (RecordToValue(After) < RecordToValue(Before))
            continue;
        EXPECT_TRUE(Today == DateOf(Before) || Today == DateOf(After))
            << Today << " between " << Before << " and " << After;
        return;
    }
    FAIL() << "the clock ran backward between every pair of readings";
}

} // namespace
