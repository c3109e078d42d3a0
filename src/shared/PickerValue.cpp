#include "shared/PickerValue.h"

#include "shared/LocalClock.h"

#include <cmath>
#include <exception>

TPickerValue::TPickerValue(TDateTime Value)
    : m_value(Value)
{
}

TPickerValue TPickerValue::Now()
{
    try {
        return TPickerValue(RecordToValue(LocalNow()));
    } catch (const std::exception &) {
        return TPickerValue(0);
    }
}

TDateTimeRecord TPickerValue::Record() const
{
    return ValueToRecord(m_value);
}

TCalendarDate TPickerValue::Date() const
{
    const TDateTimeRecord Shown = Record();
    return {Shown.Year, Shown.Month, Shown.Day};
}

TDateTimeRecord TPickerValue::RecordOf(const TCalendarDate &Date) const
{
    return RecordWithDate(Record(), Date.Year, Date.Month, Date.Day);
}

void TPickerValue::SetDate(TDateTime Value)
{
    const TDateTime Taken = WithTimeOfDay(std::trunc(Value), TimeOfDayFraction(m_value));
    // Throws for a day no record can hold, before anything changes.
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

void TPickerValue::Changed(const TDateTimeRecord &Reported)
{
    if (!m_lastChange) {
        // The day the value shows already, reported again as the field takes
        // the focus or a key, changes nothing: rule 1 with it would move a
        // value within half a millisecond of midnight, which shows the next
        // day, by a day.
        if (TCalendarDate {Reported.Year, Reported.Month, Reported.Day} == Date())
            return;
        SetDate(RecordToValue(Reported));
        return;
    }
    const TDateTime Value = RecordToValue(Reported);
    m_lastChange = Reported;
    m_value = Value;
}

void TPickerValue::DropDown()
{
    m_lastChange = Record();
}

void TPickerValue::CloseUp()
{
    if (!m_lastChange)
        return;
    const TDateTimeRecord LastChange = *m_lastChange;
    m_lastChange.reset();
    // Rule 1 with the record the value already shows would move a value
    // within half a millisecond of midnight, which shows the next day, by a
    // day; the value is what the record says already.
    if (LastChange == Record())
        return;
    SetDate(RecordToValue(LastChange));
}
