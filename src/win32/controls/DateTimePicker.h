// The date picker on the date and time picker control (SysDateTimePick32): the
// field in the short date format of the regional settings, with a drop-down
// month calendar. The value is the TPickerValue's; the control's notifications
// drive it (DTN_DATETIMECHANGE, DTN_DROPDOWN, DTN_CLOSEUP), and the control is
// set to the value (DTM_SETSYSTEMTIME) whenever it holds another.
#pragma once

#include "shared/PickerValue.h"
#include "win32/base/Background.h"
#include "win32/base/ControlPeer.h"

#include <windows.h>

class TDateTimePicker;

class TDateTimePickerPeer : public TControlPeer {
public:
    explicit TDateTimePickerPeer(TDateTimePicker &Picker);
    ~TDateTimePickerPeer() override;
    void Create();

    TPickerValue &Value() { return m_value; }
    void SetDate(TDateTime Value);
    void SetTime(TDateTime Value);
    void SetColor(TColor Value);

    LRESULT Notify(const NMHDR &Header) override;
    HBRUSH ControlColor(HDC Context) override;

private:
    void Prepare() override;
    TBounds PlacedBounds() const override;
    void FontChanged() override;
    // The month calendar control's colours (MCM_SETCOLOR), as it drops down.
    void ColorCalendar();
    // Sets the control to the value's record (DTM_SETSYSTEMTIME) where it
    // holds another.
    void HandToControl();

    TPickerValue m_value;
    TBackground m_background;
};
