// The date picker on Windows' date and time picker control
// (SysDateTimePick32): the field in the short date format of the regional
// settings, with a drop-down month calendar. The value is the
// TPickerValue's; the control's notifications drive it (DTN_DATETIMECHANGE,
// DTN_DROPDOWN, DTN_CLOSEUP), and the control is handed the value
// (DTM_SETSYSTEMTIME) whenever it holds something else.
#pragma once

#include "shared/PickerValue.h"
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

    // The days the picker offers: those that both the control and the age
    // computation hold.
    static SYSTEMTIME FirstDay();
    static SYSTEMTIME LastDay();

private:
    void Prepare() override;
    TBounds PlacedBounds() const override;
    void FontChanged() override;
    // The drop-down calendar's colours, as it opens.
    void ColorCalendar();
    // Gives the control the value's record where it holds another.
    void HandToControl();

    TPickerValue m_value;
    COLORREF m_color;
    HBRUSH m_brush = nullptr;
};
