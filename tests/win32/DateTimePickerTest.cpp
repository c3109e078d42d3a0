// The picker on Windows' date and time picker control: its value is the
// picker value's, driven by the control's notifications, and the control
// holds the value's date and time of day to the millisecond.
#include "TestWindows.h"

#include "../common/StoredValue.h"
#include "shared/PickerValue.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using TestValues::StoredValue;

SYSTEMTIME Held(HWND Picker)
{
    SYSTEMTIME Time {};
    EXPECT_EQ(SendMessageW(Picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&Time)), GDT_VALID);
    return Time;
}

SYSTEMTIME At(
    WORD Year, WORD Month, WORD Day, WORD Hour = 14, WORD Minute = 50, WORD Second = 19, WORD Millisecond = 975)
{
    return SYSTEMTIME {Year, Month, 0, Day, Hour, Minute, Second, Millisecond};
}

void ExpectHolds(HWND Picker, const SYSTEMTIME &Expected)
{
    const SYSTEMTIME Time = Held(Picker);
    EXPECT_EQ(Time.wYear, Expected.wYear);
    EXPECT_EQ(Time.wMonth, Expected.wMonth);
    EXPECT_EQ(Time.wDay, Expected.wDay);
    EXPECT_EQ(Time.wHour, Expected.wHour);
    EXPECT_EQ(Time.wMinute, Expected.wMinute);
    EXPECT_EQ(Time.wSecond, Expected.wSecond);
    EXPECT_EQ(Time.wMilliseconds, Expected.wMilliseconds);
}

// What the control tells its parent.
void Tell(const TF1 &Form, UINT Code)
{
    NMHDR Header {PickerOf(Form), static_cast<UINT_PTR>(GetDlgCtrlID(PickerOf(Form))), Code};
    SendMessageW(WindowOf(Form), WM_NOTIFY, Header.idFrom, reinterpret_cast<LPARAM>(&Header));
}

TDateTimeRecord RecordOf(const SYSTEMTIME &Time)
{
    return TDateTimeRecord {
        Time.wYear, Time.wMonth, Time.wDay, 0, Time.wHour, Time.wMinute, Time.wSecond, Time.wMilliseconds};
}

class DateTimePickerTest : public testing::Test {
protected:
    HWND Picker() const { return PickerOf(Form); }

    TF1 Form;
};

TEST_F(DateTimePickerTest, HoldsTheStoredValueAndHandsItToTheControl)
{
    EXPECT_EQ(Form.DateTimePicker1->Date(), StoredValue);
    ExpectHolds(Picker(), At(2017, 1, 23));
}

TEST_F(DateTimePickerTest, ReportedChangesDriveTheValue)
{
    struct TStep {
        UINT Code;
        SYSTEMTIME Time;
    };
    struct TCase {
        const char *Name;
        std::vector<TStep> Steps;
        TCalendarDate Day;
    };
    const TCase Cases[] = {
        {"typed in the field", {{DTN_DATETIMECHANGE, At(1990, 1, 23)}}, {1990, 1, 23}},
        // Whatever time of day the control reports, the field's changes keep
        // the value's.
        {"field, reported at midnight", {{DTN_DATETIMECHANGE, At(1990, 1, 23, 0, 0, 0, 0)}}, {1990, 1, 23}},
        {"the day before day 0", {{DTN_DATETIMECHANGE, At(1899, 12, 29)}}, {1899, 12, 29}},
        {"chosen in the calendar", {{DTN_DROPDOWN, {}}, {DTN_DATETIMECHANGE, At(2005, 6, 15)}, {DTN_CLOSEUP, {}}},
            {2005, 6, 15}},
        {"calendar closed without a choice", {{DTN_DROPDOWN, {}}, {DTN_CLOSEUP, {}}}, {2017, 1, 23}},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TF1 Fresh;
        // What the picker's rules make of the same reports.
        TPickerValue Expected(StoredValue);
        for (const TStep &Step : Case.Steps) {
            if (Step.Code == DTN_DATETIMECHANGE) {
                TellChanged(Fresh, Step.Time);
                Expected.Changed(RecordOf(Step.Time));
            } else {
                Tell(Fresh, Step.Code);
                if (Step.Code == DTN_DROPDOWN)
                    Expected.DropDown();
                else
                    Expected.CloseUp();
            }
        }
        const TDateTime Value = Fresh.DateTimePicker1->Date();
        EXPECT_EQ(Value, Expected.Value());
        EXPECT_EQ(TPickerValue(Value).Date(), Case.Day);
        // The time of day survives, and the control holds it again.
        EXPECT_EQ(TPickerValue(Value).Record().Millisecond, 975);
        ExpectHolds(PickerOf(Fresh), At(Case.Day.Year, Case.Day.Month, Case.Day.Day));
    }
}

TEST_F(DateTimePickerTest, TypedYearKeepsTheTimeOfDay)
{
    // Under Wine's control a click past the text selects the last field, the
    // year, and four digits end the typing.
    HWND Window = Picker();
    SetFocus(Window);
    RECT Client;
    GetClientRect(Window, &Client);
    const LPARAM Beyond = MAKELPARAM(Client.right * 2 / 3, Client.bottom / 2);
    SendMessageW(Window, WM_LBUTTONDOWN, MK_LBUTTON, Beyond);
    SendMessageW(Window, WM_LBUTTONUP, 0, Beyond);
    for (const wchar_t Digit : std::wstring(L"1990"))
        SendMessageW(Window, WM_CHAR, Digit, 1);
    PumpPending();
    // 23 January 1990 is day 32896.
    EXPECT_EQ(std::trunc(Form.DateTimePicker1->Date()), 32896);
    TPickerValue Expected(StoredValue);
    Expected.Changed(Expected.RecordOf({1990, 1, 23}));
    EXPECT_EQ(Form.DateTimePicker1->Date(), Expected.Value());
    ExpectHolds(Window, At(1990, 1, 23));
}

TEST_F(DateTimePickerTest, OffersTheDaysTheControlAndTheAgeComputationBothHold)
{
    SYSTEMTIME Range[2] {};
    EXPECT_EQ(SendMessageW(Picker(), DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(Range)), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(Range[0].wYear, 1753);
    EXPECT_EQ(Range[0].wMonth, 1);
    EXPECT_EQ(Range[0].wDay, 1);
    EXPECT_EQ(Range[1].wYear, 9999);
    EXPECT_EQ(Range[1].wMonth, 12);
    EXPECT_EQ(Range[1].wDay, 31);
    // A day before the range is not taken.
    const SYSTEMTIME Before = At(1752, 12, 31);
    SendMessageW(Picker(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&Before));
    ExpectHolds(Picker(), At(2017, 1, 23));
}

TEST_F(DateTimePickerTest, HeightIsTheFontsLineAndEightBorders)
{
    HFONT Font = reinterpret_cast<HFONT>(SendMessageW(Picker(), WM_GETFONT, 0, 0));
    HDC Screen = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(Screen, Font);
    TEXTMETRICW Metrics {};
    GetTextMetricsW(Screen, &Metrics);
    SelectObject(Screen, Old);
    ReleaseDC(nullptr, Screen);
    RECT Bounds;
    GetWindowRect(Picker(), &Bounds);
    EXPECT_EQ(Bounds.bottom - Bounds.top, Metrics.tmHeight + 8 * GetSystemMetrics(SM_CYBORDER));
}

TEST_F(DateTimePickerTest, AsksForAYellowFieldWithGreyText)
{
    HDC Context = CreateCompatibleDC(nullptr);
    const auto Brush = reinterpret_cast<HBRUSH>(SendMessageW(
        WindowOf(Form), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(Context), reinterpret_cast<LPARAM>(Picker())));
    LOGBRUSH Fill {};
    ASSERT_TRUE(GetObjectW(Brush, sizeof Fill, &Fill));
    EXPECT_EQ(Fill.lbColor, RGB(255, 255, 0));
    EXPECT_EQ(GetBkColor(Context), RGB(255, 255, 0));
    EXPECT_EQ(GetTextColor(Context), RGB(128, 128, 128));
    DeleteDC(Context);
}

} // namespace
