#include "shared/PickerValue.h"

#include <cmath>

TPickerValue::TPickerValue(TDateTime Value)
    : m_value(Value)
{
}

TCalendarDate TPickerValue::Date() const
{
    const TDateTimeRecord Record = ValueToRecord(m_value);
    return {Record.Year, Record.Month, Record.Day};
}

void TPickerValue::SetDate(TDateTime Value)
{
    const TDateTime Taken = WithTimeOfDay(std::trunc(Value), TimeOfDayFraction(m_value));
    // Refuses a day no record can hold before anything changes.
    ValueToRecord(Taken);
    m_value = Taken;
}

void TPickerValue::SetTime(TDateTime Value)
{
    const double Fraction = TimeOfDayFraction(Value);
    if (Fraction == TimeOfDayFraction(m_value))
        return;
    const TDateTime Taken = WithTimeOfDay(std::trunc(m_value), Fraction);
    ValueToRecord(Taken);
    m_value = Taken;
}

TDateTime TPickerValue::WithDate(const TCalendarDate &Shown) const
{
    // The field reports its date as a record with the time of day it holds;
    // the value takes that record's day.
    const TDateTimeRecord Reported = RecordWithDate(ValueToRecord(m_value), Shown.Year, Shown.Month, Shown.Day);
    return WithTimeOfDay(std::trunc(RecordToValue(Reported)), TimeOfDayFraction(m_value));
}

bool TPickerValue::TakeShownDate(const TCalendarDate &Shown)
{
    if (DroppedDown() || Shown == Date())
        return false;
    m_value = WithDate(Shown);
    return true;
}

void TPickerValue::DropDown()
{
    m_lastChange = ValueToRecord(m_value);
}

void TPickerValue::CalendarChose(const TCalendarDate &Chosen)
{
    if (!m_lastChange)
        return;
    m_lastChange = RecordWithDate(ValueToRecord(m_value), Chosen.Year, Chosen.Month, Chosen.Day);
    m_value = RecordToValue(*m_lastChange);
}

void TPickerValue::CloseUp()
{
    if (!m_lastChange)
        return;
    const TDateTime LastChange = RecordToValue(*m_lastChange);
    m_lastChange.reset();
    SetDate(LastChange);
}
