// The value the main form's description stores for the picker, as the tests
// of every layer take it, and calendar dates readable in their failures. The
// standard library alone, for tests of any framework.
#pragma once

#include "age/Calendar.h"

#include <ostream>

namespace TestValues {

// 23 January 2017 at 14:50:19.975.
inline constexpr double StoredValue = 42758.6182867477;
inline constexpr double StoredDay = 42758.0;
inline const double StoredFraction = StoredValue - StoredDay;
// 14:50:19.975 as the control or the calendar reports it with a chosen day:
// to the millisecond.
inline const double ChosenFraction = 53419975.0 / 86400000.0;

} // namespace TestValues

// Found by argument-dependent lookup, so beside the type, outside any
// namespace.
inline std::ostream &operator<<(std::ostream &Out, const TCalendarDate &Date)
{
    return Out << Date.Year << '-' << Date.Month << '-' << Date.Day;
}
