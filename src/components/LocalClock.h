// Today's date on the computer's clock, in local time.
#pragma once

#include <cstdint>
#include <functional>

struct TLocalDate {
    uint16_t Year;
    uint16_t Month;
    uint16_t Day;
};

class TLocalClock {
public:
    static TLocalDate Today();

    // Where Today comes from. Tests replace it to fix the date or to make the
    // read fail; the program never does.
    static std::function<TLocalDate()> Source;

    static TLocalDate SystemToday();
};
