// The simple message dialog on Win32: a modal dialog box made from an
// in-memory template, under the application's title, with the text in the
// system's message font and one "OK" button that is both the default and
// the cancel button.
#include "components/Dialogs.h"

#include "components/Application.h"
#include "win32/base/ApplicationWindow.h"
#include "win32/base/ControlPeer.h"
#include "win32/base/DialogTemplate.h"
#include "win32/base/Font.h"
#include "win32/base/NewerWindows.h"
#include "win32/base/Text.h"

#include <algorithm>

namespace {

constexpr WORD TextId = 100;

struct TMessageDialog {
    std::wstring Text;
    TFontHandle Font;
};

// Lays the dialog out around its text: the text wrapped to at most half the
// screen's width, the button centred below it, the whole centred on the
// screen; every distance scales with the message font's line height.
void LayOut(HWND Dialog, TMessageDialog &State)
{
    const UINT Dpi = DpiForWindow(Dialog);
    State.Font = MakeFont(MessageFontForDpi(Dpi));
    HWND Text = GetDlgItem(Dialog, TextId);
    HWND Button = GetDlgItem(Dialog, IDOK);
    SendMessageW(Text, WM_SETFONT, reinterpret_cast<WPARAM>(State.Font.get()), FALSE);
    SendMessageW(Button, WM_SETFONT, reinterpret_cast<WPARAM>(State.Font.get()), FALSE);

    const TEXTMETRICW Metrics = MeasureFont(State.Font.get());
    const int Line = Metrics.tmHeight;
    const int ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int ScreenHeight = GetSystemMetrics(SM_CYSCREEN);

    RECT TextBounds {0, 0, ScreenWidth / 2, 0};
    SIZE Caption {};
    {
        const TFontContext Context(State.Font.get(), Dialog);
        DrawTextW(Context.Get(), State.Text.c_str(), static_cast<int>(State.Text.size()), &TextBounds,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        GetTextExtentPoint32W(Context.Get(), L"OK", 2, &Caption);
    }

    const int Margin = Line;
    const int TextWidth = TextBounds.right - TextBounds.left;
    const int TextHeight = std::max<int>(TextBounds.bottom - TextBounds.top, Line);
    const int ButtonWidth = std::max<int>(Caption.cx + 2 * Line, MulDiv(75, static_cast<int>(Dpi), 96));
    const int ButtonHeight = Line * 7 / 4;
    const int ClientWidth = std::max(TextWidth, ButtonWidth) + 2 * Margin;
    const int ClientHeight = Margin + TextHeight + Margin * 3 / 4 + ButtonHeight + Margin;

    SetWindowPos(Text, nullptr, Margin, Margin, TextWidth, TextHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(Button, nullptr, (ClientWidth - ButtonWidth) / 2, ClientHeight - Margin - ButtonHeight, ButtonWidth,
        ButtonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT Outer {0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectForDpi(Outer, static_cast<DWORD>(GetWindowLongPtrW(Dialog, GWL_STYLE)),
        static_cast<DWORD>(GetWindowLongPtrW(Dialog, GWL_EXSTYLE)), Dpi);
    const int Width = Outer.right - Outer.left;
    const int Height = Outer.bottom - Outer.top;
    SetWindowPos(Dialog, nullptr, (ScreenWidth - Width) / 2, (ScreenHeight - Height) / 2, Width, Height,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK MessageDialogProcedure(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam)
{
    try {
        switch (Message) {
        case WM_INITDIALOG:
            LayOut(Dialog, *reinterpret_cast<TMessageDialog *>(LParam));
            // Returning TRUE lets the dialog manager set the focus to the
            // first control with WS_TABSTOP: the button.
            return TRUE;
        case WM_COMMAND:
            // OK, Enter, Esc and the close button all end the dialog (IDOK,
            // IDCANCEL).
            if (LOWORD(WParam) == IDOK || LOWORD(WParam) == IDCANCEL) {
                EndDialog(Dialog, LOWORD(WParam));
                return TRUE;
            }
            break;
        default:
            break;
        }
    } catch (...) {
        Application->HandleException(nullptr);
    }
    return FALSE;
}

} // namespace

void ShowMessage(const std::string &Text)
{
    TMessageDialog State {WideTextFromCodePage1254(Text), nullptr};
    TDialogTemplate Template(
        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, L"", WideText(Application->Title()));
    Template.AddItem(WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, TextId, TDialogTemplate::StaticClass, State.Text);
    Template.AddItem(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, TDialogTemplate::ButtonClass, L"OK");
    // The owner window: the main form where it is visible, disabled while the
    // dialog is open; else the application window.
    HWND Owner = ApplicationWindow();
    if (TForm *Main = Application->MainForm())
        if (IsWindowVisible(Main->Peer().Window()))
            Owner = Main->Peer().Window();
    DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), Template.Get(), Owner, MessageDialogProcedure, reinterpret_cast<LPARAM>(&State));
}
