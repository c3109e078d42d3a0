// The date picker: a date field with a drop-down month calendar over one
// TDateTime value. The user changes only the day; the time of day the value
// carries survives every edit, which the age calculation relies on. The
// value and its rules are TPickerValue's (shared/PickerValue.h); the
// platform's control shows the value's date and reports the user's changes
// to it.
#pragma once

#include "age/Calendar.h"
#include "components/Control.h"

class TDateTimePicker : public TControl {
public:
    // Holds the local date and time now until a value is set.
    explicit TDateTimePicker(TForm *Owner);

    // The whole value, date and time of day, once what the user is typing
    // is taken, as leaving the field takes it. Throws EConvertError where
    // the field then shows no real date (a field that takes typing as it
    // comes can show 31.04.1990 for a moment).
    TDateTime Date();

    // Takes Value's day and keeps the current time of day. Throws
    // EConvertError, leaving the value as it was, for a day outside
    // 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Takes Value's time of day and keeps the current day; does nothing when
    // the time of day is the same.
    void SetTime(TDateTime Value);

    // The background of the field.
    void SetColor(TColor Value);
};
