// The date picker: a date field with a drop-down month calendar, editing one
// TDateTime value. The user changes only the date; the time of day the value
// carries survives every edit, which the age calculation relies on. The value
// and its rules are TPickerValue's (shared/PickerValue.h); the platform's
// control shows the value's date and reports the user's changes to it.
#pragma once

#include "age/Calendar.h"
#include "components/Control.h"

class TDateTimePicker : public TControl {
public:
    // Holds the current local date and time until a value is set.
    explicit TDateTimePicker(TForm *Owner);

    // The whole value, date and time of day, once the user's typing is
    // committed, as on focus out. Throws EConvertError where the field then
    // shows no valid date (a field that accepts typing as it comes can show
    // 31.04.1990 for a moment).
    TDateTime Date();

    // Sets the date to Value's, keeping the current time of day. Throws
    // EConvertError, leaving the value as it was, for a day outside
    // 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Sets the time of day to Value's, keeping the date; does nothing when the
    // time of day is the same.
    void SetTime(TDateTime Value);

    // The background of the field.
    void SetColor(TColor Value);
};
