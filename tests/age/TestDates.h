// Birth values as the window's date picker holds them: a day plus the time
// of day the picker keeps, 14:50:19.975.
#pragma once

#include "../common/StoredValue.h"
#include "age/AgeCalculation.h"

#include <cmath>
#include <ostream>

// The time of day of the picker's stored value, Monday 23 January 2017 at
// 14:50:19.975.
inline double PickerTimeOfDay()
{
    return TestValues::StoredValue - std::trunc(TestValues::StoredValue);
}

// The given day at the picker's time of day; before 30 December 1899 the
// fraction counts away from zero.
inline TDateTime BirthAt(TCalendarDate Date)
{
    const TDateTime Day = CalendarToDate(Date.Year, Date.Month, Date.Day);
    return Day >= 0 ? Day + PickerTimeOfDay() : Day - PickerTimeOfDay();
}

// CalculateAge as its six steps describe it, built from the public
// operations. CalculateAge itself takes the two month shifts apart to skip a
// decode; this is what it must still equal.
inline TAgeBreakdown AgeBySixSteps(TDateTime BirthDate, TDateTime ReferenceDate)
{
    TAgeBreakdown Age {};
    Age.TotalMonths = WholeMonthsOfSpan(ReferenceDate, BirthDate);
    Age.Years = WholeYearsOfSpan(ReferenceDate, BirthDate);
    const TDateTime FirstAnchor = ShiftMonths(ReferenceDate, -12 * Age.Years);
    Age.Months = WholeMonthsOfSpan(FirstAnchor, BirthDate);
    const TDateTime SecondAnchor = ShiftMonths(FirstAnchor, -Age.Months);
    Age.Days = WholeDaysOfSpan(SecondAnchor, BirthDate);
    return Age;
}

// Readable test failures and parameter names.
inline std::ostream &operator<<(std::ostream &Out, const TAgeBreakdown &Age)
{
    return Out << Age.Years << " years " << Age.Months << " months " << Age.Days << " days " << Age.TotalMonths
               << " in all";
}
