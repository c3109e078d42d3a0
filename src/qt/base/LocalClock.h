// Today's date on the computer's clock, in local time.
#pragma once

#include "age/Calendar.h"

#include <functional>

class TLocalClock {
public:
    static TCalendarDate Today();

    // Where Today comes from. Tests replace it to fix the date or to make the
    // read fail; the program never does.
    static std::function<TCalendarDate()> Source;

    static TCalendarDate SystemToday();
};
