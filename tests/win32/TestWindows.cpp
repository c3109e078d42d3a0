#include "TestWindows.h"

#include "age/CodePage1254.h"
#include "components/Application.h"

#include <commctrl.h>

#include <chrono>

bool PumpUntil(const std::function<bool()> &Condition, DWORD LimitMilliseconds)
{
    const ULONGLONG Until = GetTickCount64() + LimitMilliseconds;
    while (!Condition()) {
        if (GetTickCount64() >= Until)
            return false;
        MSG Message;
        if (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
    }
    return true;
}

void PumpPending()
{
    MSG Message;
    while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
}

HWND WindowOf(const TControl &Control)
{
    return Control.Peer().Window();
}

TFormPeer &FormPeerOf(TForm &Form)
{
    return static_cast<TFormPeer &>(Form.Peer());
}

namespace {

void Show(TF1 &Form)
{
    HWND Window = WindowOf(Form);
    ShowWindow(Window, SW_SHOWNORMAL);
    SetForegroundWindow(Window);
    SetActiveWindow(Window);
    PumpUntil([&] { return GetFocus() != nullptr && GetAncestor(GetFocus(), GA_ROOT) == Window; });
}

} // namespace

std::unique_ptr<TF1> ShowMainWindow()
{
    auto Form = std::make_unique<TF1>();
    Show(*Form);
    return Form;
}

TF1 &ShownF1()
{
    if (!F1)
        Application->CreateForm(F1);
    if (!IsWindowVisible(WindowOf(*F1)))
        Show(*F1);
    return *F1;
}

void PressKey(TForm &Form, WPARAM Key, std::initializer_list<BYTE> Modifiers)
{
    BYTE Saved[256];
    GetKeyboardState(Saved);
    BYTE Held[256];
    GetKeyboardState(Held);
    for (const BYTE Modifier : Modifiers)
        Held[Modifier] = 0x80;
    SetKeyboardState(Held);
    for (const UINT Kind : {WM_KEYDOWN, WM_KEYUP}) {
        MSG Message {GetFocus(), Kind, Key, Kind == WM_KEYDOWN ? 1 : 0xC0000001, GetTickCount(), {}};
        if (!FormPeerOf(Form).TranslateDialogKeys(Message)) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
        PumpPending();
    }
    SetKeyboardState(Saved);
}

HWND PickerOf(const TF1 &Form)
{
    return WindowOf(*Form.DateTimePicker1);
}

void TellChanged(const TF1 &Form, const SYSTEMTIME &Time)
{
    NMDATETIMECHANGE Change {};
    Change.nmhdr = {PickerOf(Form), static_cast<UINT_PTR>(GetDlgCtrlID(PickerOf(Form))), DTN_DATETIMECHANGE};
    Change.dwFlags = GDT_VALID;
    Change.st = Time;
    SendMessageW(WindowOf(Form), WM_NOTIFY, Change.nmhdr.idFrom, reinterpret_cast<LPARAM>(&Change));
}

TBounds BoundsInParent(HWND Window)
{
    RECT Bounds;
    GetWindowRect(Window, &Bounds);
    MapWindowPoints(nullptr, GetParent(Window), reinterpret_cast<POINT *>(&Bounds), 2);
    return {Bounds.left, Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

std::wstring WindowText(HWND Window)
{
    std::wstring Text(static_cast<size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<size_t>(GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

std::string Utf8(const std::wstring &Text)
{
    std::string Result(Text.size() * 3, '\0');
    Result.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
        Result.data(), static_cast<int>(Result.size()), nullptr, nullptr)));
    return Result;
}

std::string Cp1254(const std::string &Utf8Text)
{
    return Utf8ToCodePage1254(Utf8Text);
}
