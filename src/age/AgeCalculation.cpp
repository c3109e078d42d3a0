#include "age/AgeCalculation.h"

#include <cmath>

TDateTime ReferenceDateFor(const TCalendarDate &Today)
{
    return CalendarToDate(Today.Year, Today.Month, Today.Day) + 1.0;
}

TAgeBreakdown CalculateAge(TDateTime BirthDate, TDateTime ReferenceDate)
{
    // The six steps of the header, in their order.
    TAgeBreakdown Age {};
    Age.TotalMonths = WholeMonthsOfSpan(ReferenceDate, BirthDate);
    Age.Years = WholeYearsOfSpan(ReferenceDate, BirthDate);

    // Steps 3 and 5 are ShiftMonths taken apart, so that the first anchor's
    // calendar date, known before it is encoded, need not be decoded again
    // for the second shift; and step 3, a shift by 12 × Years months, is a
    // shift by Years years. Within the decodable days a value's whole part
    // is its conversion to an integer.
    const int32_t ReferenceDay = DayOf(ReferenceDate);
    const TCalendarDate FirstDate = ShiftYears(CalendarOfDayNumber(ReferenceDay), -Age.Years);
    const int32_t FirstDay = DayNumberOf(FirstDate);
    const TDateTime FirstAnchor = WithTimeOfDay(FirstDay, std::fabs(ReferenceDate - ReferenceDay));
    Age.Months = WholeMonthsOfSpan(FirstAnchor, BirthDate);

    // A reference date with a time of day close to 1 can give a first anchor
    // that rounds onto the neighbouring day (before day 0, where the fraction
    // counts away from zero); the second shift starts from the day the anchor
    // lies on, as ShiftMonths of the anchor would.
    const auto FirstAnchorDay = static_cast<int32_t>(FirstAnchor);
    const TCalendarDate FirstAnchorDate = FirstAnchorDay == FirstDay ? FirstDate : DateToCalendar(FirstAnchor);
    const TCalendarDate SecondDate = ShiftMonths(FirstAnchorDate, -Age.Months);
    const TDateTime SecondAnchor = WithTimeOfDay(DayNumberOf(SecondDate), std::fabs(FirstAnchor - FirstAnchorDay));
    Age.Days = WholeDaysOfSpan(SecondAnchor, BirthDate);
    return Age;
}
