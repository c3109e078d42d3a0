// Birth values as the window's date picker holds them: a day plus the time
// of day the picker keeps, 14:50:19.975.
#pragma once

#include "age/AgeCalculation.h"

#include <cmath>
#include <ostream>

// The picker's stored value, Monday 23 January 2017 at 14:50:19.975.
inline constexpr double PickerStoredValue = 42758.6182867477;

inline double PickerTimeOfDay()
{
    return PickerStoredValue - std::trunc(PickerStoredValue);
}

// The given day at the picker's time of day; before 30 December 1899 the
// fraction counts away from zero.
inline TDateTime BirthAt(TCalendarDate Date)
{
    const TDateTime Day = CalendarToDate(Date.Year, Date.Month, Date.Day);
    return Day >= 0 ? Day + PickerTimeOfDay() : Day - PickerTimeOfDay();
}

// Readable test failures and parameter names.
inline std::ostream &operator<<(std::ostream &Out, const TAgeBreakdown &Age)
{
    return Out << Age.Years << " years " << Age.Months << " months " << Age.Days << " days " << Age.TotalMonths
               << " in all";
}

inline std::ostream &operator<<(std::ostream &Out, const TCalendarDate &Date)
{
    return Out << Date.Year << '-' << Date.Month << '-' << Date.Day;
}
