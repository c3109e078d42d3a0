#include "win32/controls/DateTimePicker.h"

#include "components/DateTimePicker.h"
#include "win32/SystemTime.h"
#include "win32/base/NewerWindows.h"

#include <commctrl.h>

#include <memory>

namespace {

bool SameTime(const SYSTEMTIME &A, const SYSTEMTIME &B)
{
    return A.wYear == B.wYear && A.wMonth == B.wMonth && A.wDay == B.wDay && A.wHour == B.wHour
        && A.wMinute == B.wMinute && A.wSecond == B.wSecond && A.wMilliseconds == B.wMilliseconds;
}

// The picker's date range (DTM_SETRANGE): the days that both the control and
// the age computation support.
SYSTEMTIME FirstDay()
{
    // The control computes Gregorian dates from 1753 on, the first year the
    // Gregorian calendar was in use in all of it (About Date and Time Picker
    // Controls); the age computation holds years 1 to 9999.
    return SYSTEMTIME {1753, 1, 1, 1, 0, 0, 0, 0};
}

SYSTEMTIME LastDay()
{
    // The last day whose every time of day the age computation encodes.
    return SYSTEMTIME {9999, 12, 5, 31, 23, 59, 59, 999};
}

} // namespace

TDateTimePickerPeer::TDateTimePickerPeer(TDateTimePicker &Picker)
    : TControlPeer(Picker)
    , m_value(TPickerValue::Now())
    , m_background(GetSysColor(COLOR_WINDOW))
{
}

TDateTimePickerPeer::~TDateTimePickerPeer()
{
    // The control is destroyed first; it paints with the background's brush
    // until then.
    DestroyControlWindow();
}

void TDateTimePickerPeer::Create()
{
    CreateChild(DATETIMEPICK_CLASSW, WS_TABSTOP | DTS_SHORTDATEFORMAT);
}

void TDateTimePickerPeer::Prepare()
{
    HWND Window = this->Window();
    SYSTEMTIME Range[2] = {FirstDay(), LastDay()};
    SendMessageW(Window, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(Range));
    HandToControl();
}

void TDateTimePickerPeer::SetDate(TDateTime Value)
{
    m_value.SetDate(Value);
    HandToControl();
}

void TDateTimePickerPeer::SetTime(TDateTime Value)
{
    m_value.SetTime(Value);
    HandToControl();
}

void TDateTimePickerPeer::SetColor(TColor Value)
{
    m_background.SetColor(ColorOf(Value), Window());
}

void TDateTimePickerPeer::HandToControl()
{
    HWND Window = this->Window();
    if (!Window)
        return;
    const SYSTEMTIME Wanted = SystemTimeOf(m_value.Record());
    SYSTEMTIME Held {};
    // Setting the control to the value it holds already would end the typing
    // of a year that is in progress.
    if (SendMessageW(Window, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&Held)) == GDT_VALID
        && SameTime(Held, Wanted))
        return;
    SendMessageW(Window, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&Wanted));
}

LRESULT TDateTimePickerPeer::Notify(const NMHDR &Header)
{
    switch (Header.code) {
    case DTN_DATETIMECHANGE: {
        const auto &Change = reinterpret_cast<const NMDATETIMECHANGE &>(Header);
        // The control has no check box (no DTS_SHOWNONE), so every change it
        // reports holds a date.
        if (Change.dwFlags != GDT_VALID)
            break;
        const bool DroppedDown = m_value.DroppedDown();
        m_value.Changed(RecordOf(Change.st));
        // While the month calendar is dropped down, the value is the reported
        // one as it is; DTN_CLOSEUP sets the date by rule 1.
        if (!DroppedDown)
            HandToControl();
        break;
    }
    case DTN_DROPDOWN:
        m_value.DropDown();
        ColorCalendar();
        break;
    case DTN_CLOSEUP:
        m_value.CloseUp();
        HandToControl();
        break;
    case NM_SETFOCUS:
        // With the picker focused, no button is the default push button.
        Form().ShowDefaultButton(nullptr);
        break;
    default:
        break;
    }
    return 0;
}

HBRUSH TDateTimePickerPeer::ControlColor(HDC Context)
{
    // The control requests its field's background as an edit control does
    // (WM_CTLCOLOREDIT); it draws its text in the system colours, so the
    // font's colour applies only where the control takes it from the device
    // context.
    SetBkColor(Context, m_background.Color());
    if (Font().Color)
        SetTextColor(Context, ColorOf(*Font().Color));
    return m_background.Brush();
}

void TDateTimePickerPeer::ColorCalendar()
{
    // The month calendar control, created as it drops down, in the system
    // colours, the title in white on the active caption's colour.
    const auto Calendar = reinterpret_cast<HWND>(SendMessageW(Window(), DTM_GETMONTHCAL, 0, 0));
    if (!Calendar)
        return;
    const std::pair<int, COLORREF> CalendarColors[] = {
        {MCSC_BACKGROUND, GetSysColor(COLOR_WINDOW)},
        {MCSC_TEXT, GetSysColor(COLOR_WINDOWTEXT)},
        {MCSC_TITLEBK, GetSysColor(COLOR_ACTIVECAPTION)},
        {MCSC_TITLETEXT, RGB(255, 255, 255)},
        {MCSC_MONTHBK, RGB(255, 255, 255)},
        {MCSC_TRAILINGTEXT, GetSysColor(COLOR_INACTIVECAPTIONTEXT)},
    };
    for (const auto &[Element, Color] : CalendarColors)
        SendMessageW(Calendar, MCM_SETCOLOR, static_cast<WPARAM>(Element), static_cast<LPARAM>(Color));
}

TBounds TDateTimePickerPeer::PlacedBounds() const
{
    // The height follows the font: its full line height (tmHeight) and eight
    // border heights (SM_CYBORDER).
    TBounds Bounds = ScaledBounds();
    if (HFONT Font = FontHandle())
        Bounds.Height = MeasureFont(Font).tmHeight + 8 * SystemMetricForDpi(SM_CYBORDER, Dpi());
    return Bounds;
}

void TDateTimePickerPeer::FontChanged()
{
    Place();
}

namespace {

TDateTimePickerPeer &PickerPeer(const TDateTimePicker &Picker)
{
    return static_cast<TDateTimePickerPeer &>(Picker.Peer());
}

} // namespace

TDateTimePicker::TDateTimePicker(TForm *Owner)
    : TControl(Owner, std::make_unique<TDateTimePickerPeer>(*this))
{
    PickerPeer(*this).Create();
}

TDateTime TDateTimePicker::Date()
{
    return PickerPeer(*this).Value().Value();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    PickerPeer(*this).SetDate(Value);
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    PickerPeer(*this).SetTime(Value);
}

void TDateTimePicker::SetColor(TColor Value)
{
    PickerPeer(*this).SetColor(Value);
}
