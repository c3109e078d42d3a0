#include "shared/DateTimeRecord.h"

#include <cmath>

namespace {

constexpr int64_t MillisecondsPerSecond = 1000;
constexpr int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
constexpr int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;

constexpr int64_t DaysPerWeek = 7;
// Day 0, 30 December 1899, was a Saturday.
constexpr int64_t DayOfWeekOfDayZero = 6;

uint16_t DayOfWeekOf(int64_t DayNumber)
{
    const int64_t Shifted = (DayNumber + DayOfWeekOfDayZero) % DaysPerWeek;
    return static_cast<uint16_t>(Shifted < 0 ? Shifted + DaysPerWeek : Shifted);
}

} // namespace

TDateTimeRecord ValueToRecord(TDateTime Value)
{
    if (!std::isfinite(Value))
        throw EConvertError();

    // Rounding the product of the double instead would land on a false tie
    // now and then and move a value to the neighbouring millisecond.
    const long double Magnitude = std::fabs(static_cast<long double>(Value));
    const long double Milliseconds = std::nearbyint(Magnitude * static_cast<long double>(MillisecondsPerDay));
    if (Milliseconds > static_cast<long double>((LastEncodableDay + 1) * MillisecondsPerDay))
        throw EConvertError();

    const int64_t Total = static_cast<int64_t>(Milliseconds);
    const int64_t DayMagnitude = Total / MillisecondsPerDay;
    int64_t TimeOfDay = Total % MillisecondsPerDay;
    const int64_t DayNumber = Value < 0 ? -DayMagnitude : DayMagnitude;
    if (DayNumber < FirstEncodableDay || DayNumber > LastEncodableDay)
        throw EConvertError();

    const TCalendarDate Date = DateToCalendar(static_cast<TDateTime>(DayNumber));
    TDateTimeRecord Record {};
    Record.Year = Date.Year;
    Record.Month = Date.Month;
    Record.Day = Date.Day;
    Record.DayOfWeek = DayOfWeekOf(DayNumber);
    Record.Hour = static_cast<uint16_t>(TimeOfDay / MillisecondsPerHour);
    TimeOfDay %= MillisecondsPerHour;
    Record.Minute = static_cast<uint16_t>(TimeOfDay / MillisecondsPerMinute);
    TimeOfDay %= MillisecondsPerMinute;
    Record.Second = static_cast<uint16_t>(TimeOfDay / MillisecondsPerSecond);
    Record.Millisecond = static_cast<uint16_t>(TimeOfDay % MillisecondsPerSecond);
    return Record;
}

TDateTime RecordToValue(const TDateTimeRecord &Record)
{
    if (Record.Hour >= 24 || Record.Minute >= 60 || Record.Second >= 60 || Record.Millisecond >= MillisecondsPerSecond)
        throw EConvertError();

    const TDateTime DayNumber = CalendarToDate(Record.Year, Record.Month, Record.Day);
    const int64_t TimeOfDay = Record.Hour * MillisecondsPerHour + Record.Minute * MillisecondsPerMinute
        + Record.Second * MillisecondsPerSecond + Record.Millisecond;
    const double Fraction = static_cast<double>(TimeOfDay) / static_cast<double>(MillisecondsPerDay);
    return WithTimeOfDay(DayNumber, Fraction);
}

TDateTimeRecord RecordWithDate(const TDateTimeRecord &Record, uint16_t Year, uint16_t Month, uint16_t Day)
{
    const TDateTime DayNumber = CalendarToDate(Year, Month, Day);
    TDateTimeRecord Moved = Record;
    Moved.Year = Year;
    Moved.Month = Month;
    Moved.Day = Day;
    Moved.DayOfWeek = DayOfWeekOf(static_cast<int64_t>(DayNumber));
    return Moved;
}
