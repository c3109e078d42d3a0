#include "ModalBoxAnswerer.h"

#include <algorithm>

namespace {

TModalBoxAnswerer *Current = nullptr;

std::wstring ClassOf(HWND Window)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return Name;
}

std::wstring TextOf(HWND Window)
{
    wchar_t Text[1024] = {};
    GetWindowTextW(Window, Text, 1024);
    return Text;
}

} // namespace

TModalBoxAnswerer::TModalBoxAnswerer(std::function<void(HWND)> Closing, std::vector<HWND> Others)
    : m_closing(std::move(Closing))
    , m_others(std::move(Others))
{
    if (!m_closing)
        m_closing = [](HWND Box) { PostMessageW(Box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); };
    Current = this;
    m_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, &TModalBoxAnswerer::Hook, nullptr, GetCurrentThreadId());
}

TModalBoxAnswerer::~TModalBoxAnswerer()
{
    UnhookWindowsHookEx(m_hook);
    Current = nullptr;
}

LRESULT CALLBACK TModalBoxAnswerer::Hook(int Code, WPARAM WParam, LPARAM LParam)
{
    // Once the box has handled WM_INITDIALOG it holds its texts and has its
    // place; the close is handled by its own message loop.
    const auto &Call = *reinterpret_cast<const CWPRETSTRUCT *>(LParam);
    if (Code == HC_ACTION && Current && Call.message == WM_INITDIALOG && ClassOf(Call.hwnd) == L"#32770")
        Current->Answer(Call.hwnd);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

void TModalBoxAnswerer::Answer(HWND Box)
{
    if (std::find(m_answered.begin(), m_answered.end(), Box) != m_answered.end())
        return;
    m_answered.push_back(Box);
    TAnsweredBox Read;
    Read.Caption = TextOf(Box);
    GetWindowRect(Box, &Read.Bounds);
    Read.Owner = GetWindow(Box, GW_OWNER);
    for (HWND Child = GetWindow(Box, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
        // The box is not shown yet: what it will show has WS_VISIBLE.
        if (!(GetWindowLongPtrW(Child, GWL_STYLE) & WS_VISIBLE))
            continue;
        const std::wstring Class = ClassOf(Child);
        if (_wcsicmp(Class.c_str(), L"Static") == 0) {
            const LONG_PTR Style = GetWindowLongPtrW(Child, GWL_STYLE);
            if ((Style & SS_TYPEMASK) == SS_ICON)
                Read.HasIcon = true;
            else if (!TextOf(Child).empty())
                Read.Texts.push_back(TextOf(Child));
        } else if (_wcsicmp(Class.c_str(), L"Button") == 0) {
            Read.Buttons.push_back(TextOf(Child));
            if (GetDlgCtrlID(Child) == IDOK)
                Read.DefaultButtonIsOk = (SendMessageW(Child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
        }
    }
    for (HWND Other : m_others)
        Read.OthersEnabled.push_back(IsWindowEnabled(Other) != FALSE);
    m_boxes.push_back(std::move(Read));
    m_closing(Box);
}
