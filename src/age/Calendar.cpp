/*
 * Puts checks in front of the unchecked integer core: dates are validated before encoding, and
 * values pass through DayOf before decoding.
 */
#include "age/Calendar.h"

EConvertError::EConvertError()
    : std::runtime_error("Invalid argument to date encode")
{
}

TDateTime CalendarToDate(uint16_t Year, uint16_t Month, uint16_t Day)
{
    const TCalendarDate Date {Year, Month, Day};
    // Must come first: DayNumberOf indexes its table with Month - 1.
    if (!IsValidDate(Date))
        throw EConvertError();
    return DayNumberOf(Date);
}

TCalendarDate DateToCalendar(TDateTime Value)
{
    return CalendarOfDayNumber(DayOf(Value));
}

TDateTime ShiftMonths(TDateTime Value, int32_t N)
{
    const TCalendarDate Shifted = ShiftMonths(DateToCalendar(Value), N);
    return WithTimeOfDay(DayNumberOf(Shifted), TimeOfDayFraction(Value));
}
