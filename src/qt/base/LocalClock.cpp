#include "qt/base/LocalClock.h"

#include <ctime>
#include <stdexcept>

std::function<TCalendarDate()> TLocalClock::Source = &TLocalClock::SystemToday;

TCalendarDate TLocalClock::Today()
{
    return Source();
}

TCalendarDate TLocalClock::SystemToday()
{
    const std::time_t Now = std::time(nullptr);
    std::tm Local {};
    if (Now == static_cast<std::time_t>(-1) || !localtime_r(&Now, &Local))
        throw std::runtime_error("The local time cannot be read");
    const long Year = Local.tm_year + 1900L;
    if (Year < 0 || Year > UINT16_MAX)
        throw std::runtime_error("The local year is out of range");
    return {static_cast<uint16_t>(Year), static_cast<uint16_t>(Local.tm_mon + 1), static_cast<uint16_t>(Local.tm_mday)};
}
