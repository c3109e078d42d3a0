// The date picker's value: one TDateTime, whose time of day survives every
// edit the user makes, and, while the calendar is open, the calendar's
// last-change record. The user changes only the day; the age calculation
// works with the whole value, time of day included, so each rule here keeps
// its last bits exactly as stated. Every platform's picker holds one of
// these and hands it what its control reports.
//
// The control holds and reports dates as date-time records, with the time
// of day it was given (DateTimeRecord.h):
//
//   TPickerValue Value(42758.6182867477);   // 23 January 2017, 14:50:19.975
//   Value.Record();                          // what the control is given
//   Value.Changed(Value.RecordOf({1990, 1, 23}));  // the user typed 1990
//   Value.Value();                           // 32896.6182867477...
#pragma once

#include "age/Calendar.h"
#include "shared/DateTimeRecord.h"

#include <optional>

class TPickerValue {
public:
    explicit TPickerValue(TDateTime Value);

    // The current local date and time, as a new picker holds it;
    // 30 December 1899 at 00:00 where the clock gives no date a record can
    // hold.
    static TPickerValue Now();

    TDateTime Value() const { return m_value; }
    // The value as a record, to the millisecond: what the control is given
    // and shows.
    TDateTimeRecord Record() const;
    // The date of Record().
    TCalendarDate Date() const;
    // Date as the control reports it: a record with the time of day the
    // control holds, the value's.
    TDateTimeRecord RecordOf(const TCalendarDate &Date) const;

    // Rule 1. Sets the date to Value's, keeping the current time of day: the
    // whole days of Value plus the current fraction (minus it for a negative
    // day). Throws EConvertError, keeping the value, for a day outside
    // 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Rule 2. Sets the time of day to Value's, keeping the date; does nothing
    // when the fraction is the same. Throws as SetDate does.
    void SetTime(TDateTime Value);

    // A change the control reports. With the calendar closed, the record's
    // date is set by rule 1, unless it is the date shown already. With the calendar dropped down, the record
    // becomes the last change and the value is the record's value as it is,
    // its time of day to the millisecond.
    void Changed(const TDateTimeRecord &Reported);

    // The calendar drops down: its last-change record starts as the value.
    void DropDown();
    bool DroppedDown() const { return m_lastChange.has_value(); }
    // The calendar closes up: the record's date is set by rule 1, which leaves
    // a chosen value as it is. Without a choice, the value stays as it was
    // before the calendar dropped down, to the bit.
    void CloseUp();

private:
    TDateTime m_value;
    std::optional<TDateTimeRecord> m_lastChange;
};
