// The date picker's value: one TDateTime, whose time of day survives every
// edit the user makes, and, while the calendar is open, the calendar's
// last-change record. The user changes only the day; the age calculation
// works with the whole value, time of day included, so each operation here
// keeps its last bits exactly as stated.
#pragma once

#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

#include <optional>

class TPickerValue {
public:
    explicit TPickerValue(TDateTime Value);

    TDateTime Value() const { return m_value; }
    // The date of the value to the millisecond, as the field shows it.
    TCalendarDate Date() const;

    // Takes Value's day and keeps the current time of day: the whole days of
    // Value plus the current fraction (minus it for a negative day). Throws
    // EConvertError, keeping the value, for a day outside 1 January 0001 to
    // 31 December 9999.
    void SetDate(TDateTime Value);
    // Takes Value's time of day and keeps the current day; does nothing when
    // the fraction is the same. Throws as SetDate does.
    void SetTime(TDateTime Value);

    // The value once the field's date Shown is taken: that day at the
    // current time of day.
    TDateTime WithDate(const TCalendarDate &Shown) const;
    // Takes the date the field shows; false, changing nothing, where the
    // value already has that date or the calendar is open.
    bool TakeShownDate(const TCalendarDate &Shown);

    // The calendar opens: its last-change record starts as the value.
    void DropDown();
    bool DroppedDown() const { return m_lastChange.has_value(); }
    // A day chosen in the open calendar: the record moves to it, keeping the
    // time of day it holds to the millisecond, and the value becomes the
    // record's value as it is.
    void CalendarChose(const TCalendarDate &Chosen);
    // The calendar closes: the value takes the record's day by the rule of
    // SetDate, which leaves a chosen value as it is and, without a choice,
    // the value as it was before the calendar opened.
    void CloseUp();

private:
    TDateTime m_value;
    std::optional<TDateTimeRecord> m_lastChange;
};
