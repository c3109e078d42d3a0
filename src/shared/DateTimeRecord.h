// A date and time of day broken down into calendar and clock fields, as
// SYSTEMTIME holds them: the form in which the date picker's control and its
// month calendar get and report their value. The picker itself keeps a
// TDateTime; these conversions are the only bridge, and their rounding decides
// the last bits of its value.
#pragma once

#include "age/Calendar.h"

#include <cstdint>

struct TDateTimeRecord {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
    uint16_t DayOfWeek; // 0 is Sunday, 6 is Saturday
    uint16_t Hour;
    uint16_t Minute;
    uint16_t Second;
    uint16_t Millisecond;

    friend bool operator==(const TDateTimeRecord &, const TDateTimeRecord &) = default;
};

inline constexpr int64_t MillisecondsPerDay = 86400000;

// Value × 86 400 000 in extended precision, rounded to the nearest whole
// millisecond (ties to even), split into day and time of day. A negative
// value is taken on its absolute value with its day counted negative, so
// -1.25 is 29 December 1899 at 06:00. Throws EConvertError when the day
// falls outside 1 January 0001 to 31 December 9999, or Value is not finite.
TDateTimeRecord ValueToRecord(TDateTime Value);

// The day number of the record's date plus its time of day as a fraction of
// a day (the fraction rounded to a double first), or minus that fraction for
// a negative day number. The day of the week is not read. Throws
// EConvertError for an invalid date or clock field.
TDateTime RecordToValue(const TDateTimeRecord &Record);

// Record moved to another date, its time of day kept and its day of the week
// following the date. Throws EConvertError for an invalid date.
TDateTimeRecord RecordWithDate(const TDateTimeRecord &Record, uint16_t Year, uint16_t Month, uint16_t Day);
