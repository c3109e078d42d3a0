// Today fixed on the local clock that the program reads, for as long as the
// object lives; the clock reads the computer's date again afterwards.
//
//   TFixedToday Fixed({2025, 6, 10});
//   TLocalClock::Today();   // {2025, 6, 10}
//   Fixed.Set([]() -> TCalendarDate { throw std::runtime_error("no clock"); });
//   TLocalClock::Today();   // throws, as a clock that cannot be read
#pragma once

#include "qt/base/LocalClock.h"

#include <functional>
#include <utility>

class TFixedToday {
public:
    explicit TFixedToday(TCalendarDate Date) { Set(Date); }
    ~TFixedToday() { TLocalClock::Source = &TLocalClock::SystemToday; }
    TFixedToday(const TFixedToday &) = delete;
    TFixedToday &operator=(const TFixedToday &) = delete;

    // Another day, from now on.
    void Set(TCalendarDate Date)
    {
        TLocalClock::Source = [Date] { return Date; };
    }
    // A clock of the test's own, for todays that cannot be encoded or read.
    void Set(std::function<TCalendarDate()> Clock) { TLocalClock::Source = std::move(Clock); }
};
