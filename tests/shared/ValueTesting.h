// What the tests of the picker's value share: the value the form
// description stores, comparisons of values to the bit and readable records
// and dates in failures.
#pragma once

#include "../common/StoredValue.h"
#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

// Found by argument-dependent lookup, so beside the types, outside any
// namespace.
inline std::ostream &operator<<(std::ostream &Out, const TDateTimeRecord &R)
{
    return Out << R.Year << '-' << R.Month << '-' << R.Day << " (weekday " << R.DayOfWeek << ") " << R.Hour << ':'
               << R.Minute << ':' << R.Second << '.' << R.Millisecond;
}

namespace ValueTesting {

using TestValues::ChosenFraction;
using TestValues::StoredDay;
using TestValues::StoredFraction;
using TestValues::StoredValue;

inline TDateTimeRecord Record(uint16_t Year, uint16_t Month, uint16_t Day, uint16_t DayOfWeek, uint16_t Hour,
    uint16_t Minute, uint16_t Second, uint16_t Millisecond)
{
    return {Year, Month, Day, DayOfWeek, Hour, Minute, Second, Millisecond};
}

inline TCalendarDate DateOf(const TDateTimeRecord &Record)
{
    return {Record.Year, Record.Month, Record.Day};
}

// A double printed so that it reads back to the same bits.
inline std::string Exactly(double Value)
{
    std::ostringstream Out;
    Out << std::setprecision(17) << Value << " (0x" << std::hex << std::bit_cast<uint64_t>(Value) << ')';
    return Out.str();
}

// EXPECT_EQ on doubles compares values; the picker's value must match to the
// bit.
inline testing::AssertionResult SameBits(double Actual, double Expected)
{
    if (std::bit_cast<uint64_t>(Actual) == std::bit_cast<uint64_t>(Expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Exactly(Actual) << ", expected " << Exactly(Expected);
}

} // namespace ValueTesting
