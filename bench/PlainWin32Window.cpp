// What the Windows program's start-up is measured against
// (scripts/bench-windows): the program's window written plainly against the
// Win32 API, as the Windows samples write a window: a registered class, a
// fixed-size window with a dialog frame, and its five child controls, with
// the same sizes, fonts and first value, and no layer of our own.
#include <windows.h>

#include <commctrl.h>

namespace {

constexpr int kClientWidth = 483;
constexpr int kClientHeight = 215;

HFONT CreateTimesFont(int height, BYTE charSet)
{
    return CreateFontW(height, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH, L"Times New Roman");
}

struct TChildWindow {
    const wchar_t *ClassName;
    const wchar_t *Text;
    DWORD Style;
    int Left, Top, Width, Height;
    int FontHeight;
    BYTE CharSet;
};

// Created in this order: the labels, then the button and the picker, the
// two that take the focus, in tab order.
constexpr TChildWindow kControls[] = {
    {L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 16, 104, 7, 33, -29, TURKISH_CHARSET},
    {L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 16, 136, 3, 16, -13, TURKISH_CHARSET},
    {L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 24, 56, 9, 43, -37, TURKISH_CHARSET},
    {L"BUTTON", L"Hesapla", BS_PUSHBUTTON | WS_TABSTOP, 320, 16, 153, 34, -19, TURKISH_CHARSET},
    {DATETIMEPICK_CLASSW, L"", DTS_SHORTDATEFORMAT | WS_TABSTOP, 8, 16, 305, 34, -23, ANSI_CHARSET},
};

HFONT g_fonts[ARRAYSIZE(kControls)];

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        HINSTANCE instance = reinterpret_cast<CREATESTRUCTW *>(lParam)->hInstance;
        for (int i = 0; i < static_cast<int>(ARRAYSIZE(kControls)); ++i) {
            const TChildWindow &child = kControls[i];
            HWND control = CreateWindowExW(0, child.ClassName, child.Text, WS_CHILD | WS_VISIBLE | child.Style,
                child.Left, child.Top, child.Width, child.Height, window,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), instance, nullptr);
            g_fonts[i] = CreateTimesFont(child.FontHeight, child.CharSet);
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_fonts[i]), FALSE);
            if (lstrcmpW(child.ClassName, DATETIMEPICK_CLASSW) == 0) {
                SYSTEMTIME value = {2017, 1, 1, 23, 14, 50, 19, 975};
                SendMessageW(control, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&value));
            }
        }
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(128, 128, 128));
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 128));
        return reinterpret_cast<LRESULT>(GetStockObject(GRAY_BRUSH));
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        // The controls use their fonts until they are destroyed, which is
        // after WM_DESTROY and before WM_NCDESTROY.
        for (HFONT font : g_fonts)
            DeleteObject(font);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_DATE_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"PlainWin32Window";
    RegisterClassExW(&windowClass);

    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD extendedStyle = WS_EX_DLGMODALFRAME;
    RECT frame = {0, 0, kClientWidth, kClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    HWND window = CreateWindowExW(extendedStyle, windowClass.lpszClassName, L"Tavrek Yaş Hesaplamaları 1.0", style, 310,
        344, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    // The first control in tab order takes the focus, as in a dialog, and
    // before the window is shown, as a dialog sets it: set after the first
    // paint, it would cost the button a second one.
    SetFocus(GetDlgItem(window, 103));
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
