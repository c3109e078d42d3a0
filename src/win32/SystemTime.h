// SYSTEMTIME and TDateTimeRecord hold the same fields, in another order: the
// local clock (GetLocalTime) and the date picker's control (DTM_GETSYSTEMTIME,
// DTM_SETSYSTEMTIME) give and take the one, the picker's value the other.
#pragma once

#include "shared/DateTimeRecord.h"

#include <windows.h>

inline SYSTEMTIME SystemTimeOf(const TDateTimeRecord &Record)
{
    return SYSTEMTIME {Record.Year, Record.Month, Record.DayOfWeek, Record.Day, Record.Hour, Record.Minute,
        Record.Second, Record.Millisecond};
}

inline TDateTimeRecord RecordOf(const SYSTEMTIME &Time)
{
    return TDateTimeRecord {Time.wYear, Time.wMonth, Time.wDay, Time.wDayOfWeek, Time.wHour, Time.wMinute, Time.wSecond,
        Time.wMilliseconds};
}
