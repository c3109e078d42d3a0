// The local clock on a POSIX system: one reading of the real-time clock,
// taken apart in the local time zone.
#include "shared/LocalClock.h"

#include <ctime>
#include <stdexcept>

TDateTimeRecord LocalNow()
{
    timespec Now {};
    std::tm Local {};
    if (clock_gettime(CLOCK_REALTIME, &Now) != 0 || !localtime_r(&Now.tv_sec, &Local))
        throw std::runtime_error("The local time cannot be read");
    const long Year = Local.tm_year + 1900L;
    if (Year < 0 || Year > UINT16_MAX)
        throw std::runtime_error("The local year is out of range");
    TDateTimeRecord Record {};
    Record.Year = static_cast<uint16_t>(Year);
    Record.Month = static_cast<uint16_t>(Local.tm_mon + 1);
    Record.Day = static_cast<uint16_t>(Local.tm_mday);
    Record.DayOfWeek = static_cast<uint16_t>(Local.tm_wday);
    Record.Hour = static_cast<uint16_t>(Local.tm_hour);
    Record.Minute = static_cast<uint16_t>(Local.tm_min);
    // A leap second reads as the last second of its minute.
    Record.Second = static_cast<uint16_t>(Local.tm_sec < 60 ? Local.tm_sec : 59);
    Record.Millisecond = static_cast<uint16_t>(Now.tv_nsec / 1000000);
    return Record;
}
