#include "win32/form/FormPeer.h"

#include "components/Application.h"
#include "win32/accessibility/Notification.h"
#include "win32/base/ApplicationWindow.h"
#include "win32/base/DialogTemplate.h"
#include "win32/base/NewerWindows.h"
#include "win32/base/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr wchar_t FormClassName[] = L"YasHesapla.Form";

// The form's messages all go to the class's window procedure; the dialog
// procedure that CreateDialogIndirectParamW requires has nothing to add.
INT_PTR CALLBACK FormDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

} // namespace

ATOM TFormPeer::FormClass()
{
    // A private dialog class: a window procedure of its own that passes what
    // it does not handle to DefDlgProcW, with the dialog manager's extra bytes
    // (DLGWINDOWEXTRA).
    static const ATOM Atom = [] {
        WNDCLASSEXW Class {};
        Class.cbSize = sizeof Class;
        Class.lpfnWndProc = &TFormPeer::Procedure;
        Class.cbWndExtra = DLGWINDOWEXTRA;
        Class.hInstance = GetModuleHandleW(nullptr);
        Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        Class.lpszClassName = FormClassName;
        return RegisterClassExW(&Class);
    }();
    return Atom;
}

TFormPeer::TFormPeer(TForm &Form)
    : TControlPeer(Form)
    , m_background(GetSysColor(COLOR_BTNFACE))
{
    if (!FormClass())
        throw std::runtime_error("The form's window class cannot be registered");
}

void TFormPeer::CreateFormWindow()
{
    // The dialog manager creates the window from a dialog template that names
    // the class, with the form description's frame and caption, and passes the
    // peer to it with WM_INITDIALOG.
    const TDialogTemplate Template(Style(), ExStyle(), FormClassName, m_caption);
    if (!CreateDialogIndirectParamW(GetModuleHandleW(nullptr), Template.Get(), ApplicationWindow(), FormDialogProcedure,
            reinterpret_cast<LPARAM>(this)))
        throw std::runtime_error("The form's window cannot be created");
    TrimSystemMenu();
}

void TFormPeer::TrimSystemMenu()
{
    // A dialog's system menu offers only Move and Close.
    if (m_border == TForm::bsDialog)
        if (HMENU Menu = GetSystemMenu(Window(), FALSE))
            for (const UINT Command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
                DeleteMenu(Menu, Command, MF_BYCOMMAND);
}

UINT TFormPeer::DpiWhereShown() const
{
    if (Window())
        return DpiForWindow(Window());
    return DpiAt(POINT {m_left, m_top});
}

TFormPeer::~TFormPeer()
{
    DestroyControlWindow();
}

TFormPeer *TFormPeer::OfForm(HWND Window)
{
    if (!Window || GetClassLongPtrW(Window, GCW_ATOM) != FormClass())
        return nullptr;
    return static_cast<TFormPeer *>(TControlPeer::OfWindow(Window));
}

LRESULT CALLBACK TFormPeer::Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_INITDIALOG)
        reinterpret_cast<TFormPeer *>(LParam)->Attach(Window);
    TFormPeer *Form = OfForm(Window);
    if (!Form)
        return DefDlgProcW(Window, Message, WParam, LParam);
    // No exception may leave a window procedure: it is reported here, and the
    // message counts as handled.
    try {
        return Form->Handle(Message, WParam, LParam);
    } catch (...) {
        Application->HandleException(&Form->Component());
        return 0;
    }
}

LRESULT TFormPeer::Handle(UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_COMMAND:
        // WM_COMMAND without a control (the dialog manager's IDOK and IDCANCEL
        // for Enter and Esc) does nothing: the form has no default or cancel
        // button of its own.
        if (TControlPeer *Control = TControlPeer::OfWindow(reinterpret_cast<HWND>(LParam)))
            Control->Command(HIWORD(WParam));
        return 0;
    case WM_NOTIFY: {
        const NMHDR &Header = *reinterpret_cast<const NMHDR *>(LParam);
        if (TControlPeer *Control = TControlPeer::OfWindow(Header.hwndFrom))
            return Control->Notify(Header);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (TControlPeer *Control = TControlPeer::OfWindow(reinterpret_cast<HWND>(LParam)))
            if (HBRUSH Brush = Control->ControlColor(reinterpret_cast<HDC>(WParam)))
                return reinterpret_cast<LRESULT>(Brush);
        break;
    case WM_CTLCOLORDLG:
        SetBkColor(reinterpret_cast<HDC>(WParam), m_background.Color());
        return reinterpret_cast<LRESULT>(m_background.Brush());
    case WM_ERASEBKGND:
        return OnEraseBackground(reinterpret_cast<HDC>(WParam));
    case WM_ACTIVATE:
        return OnActivate(WParam, LParam);
    case WM_CLOSE:
        return OnClose();
    case WM_DPICHANGED:
        return OnDpiChanged(WParam, *reinterpret_cast<const RECT *>(LParam));
    case WM_NCDESTROY: {
        const LRESULT Result = DefDlgProcW(Window(), Message, WParam, LParam);
        Detach();
        return Result;
    }
    default:
        break;
    }
    return DefDlgProcW(Window(), Message, WParam, LParam);
}

LRESULT TFormPeer::OnActivate(WPARAM WParam, LPARAM LParam)
{
    // The dialog manager keeps the focused control when the window is
    // deactivated and gives it the focus again on activation.
    const LRESULT Result = DefDlgProcW(Window(), WM_ACTIVATE, WParam, LParam);
    if (LOWORD(WParam) == WA_INACTIVE || HIWORD(WParam) || m_activated)
        return Result;
    // On the first activation nothing had the focus: it goes to the first
    // control in tab order that can take it.
    m_activated = true;
    HWND First = nullptr;
    for (const TControlPeer *Control : m_tabOrder)
        if (Control->TakesFocus() && IsWindowVisible(Control->Window()) && IsWindowEnabled(Control->Window())) {
            First = Control->Window();
            break;
        }
    if (!First)
        First = GetNextDlgTabItem(Window(), nullptr, FALSE);
    if (First)
        SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(First), TRUE);
    return Result;
}

LRESULT TFormPeer::OnClose()
{
    // Closing the main form ends the program: the message loop ends
    // (PostQuitMessage), and the application destroys the forms. Another form
    // is only hidden.
    if (Application->MainForm() == &Component())
        PostQuitMessage(0);
    else
        ShowWindow(Window(), SW_HIDE);
    return 0;
}

LRESULT TFormPeer::OnDpiChanged(WPARAM WParam, const RECT &Suggested)
{
    // The window takes the top-left corner of the rectangle Windows suggests
    // on the new monitor, and is laid out again from the description for the
    // new DPI.
    m_left = Suggested.left;
    m_top = Suggested.top;
    ScaleTo(HIWORD(WParam));
    return 0;
}

LRESULT TFormPeer::OnEraseBackground(HDC Context)
{
    RECT Client;
    GetClientRect(Window(), &Client);
    FillRect(Context, &Client, m_background.Brush());
    return 1;
}

DWORD TFormPeer::Style() const
{
    // WS_CLIPCHILDREN: the controls paint their own rectangles.
    if (m_border == TForm::bsDialog)
        return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    return WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}

DWORD TFormPeer::ExStyle() const
{
    // A dialog frame (WS_EX_DLGMODALFRAME), and no icon in its caption.
    if (m_border == TForm::bsDialog)
        return WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
    return WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;
}

void TFormPeer::SetCaption(const std::string &Value)
{
    m_caption = WideText(Value);
    if (Window())
        SetWindowTextW(Window(), m_caption.c_str());
}

void TFormPeer::SetLeft(int Value)
{
    m_left = Value;
    Place();
}

void TFormPeer::SetTop(int Value)
{
    m_top = Value;
    Place();
}

void TFormPeer::SetClientWidth(int Value)
{
    m_clientWidth = Value;
    Place();
}

void TFormPeer::SetClientHeight(int Value)
{
    m_clientHeight = Value;
    Place();
}

void TFormPeer::SetBounds(const TBounds &Bounds)
{
    m_left = Bounds.Left;
    m_top = Bounds.Top;
    m_clientWidth = Bounds.Width;
    m_clientHeight = Bounds.Height;
    Place();
}

void TFormPeer::SetBorderStyle(TForm::TBorderStyle Value)
{
    m_border = Value;
    // Window styles set as the window is created, and again afterwards.
    if (Window()) {
        ApplyBorderStyle();
        Place();
    }
}

void TFormPeer::ApplyBorderStyle()
{
    HWND Window = this->Window();
    const LONG_PTR Style = static_cast<LONG_PTR>(this->Style() | (GetWindowLongPtrW(Window, GWL_STYLE) & WS_VISIBLE));
    if (Style == GetWindowLongPtrW(Window, GWL_STYLE)
        && static_cast<LONG_PTR>(ExStyle()) == GetWindowLongPtrW(Window, GWL_EXSTYLE))
        return;
    SetWindowLongPtrW(Window, GWL_STYLE, Style);
    SetWindowLongPtrW(Window, GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
    // The system menu as the new border style has it: the standard one,
    // trimmed again for a dialog.
    GetSystemMenu(Window, TRUE);
    TrimSystemMenu();
    SetWindowPos(
        Window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TFormPeer::SetColor(TColor Value)
{
    m_background.SetColor(ColorOf(Value), Window());
}

void TFormPeer::SetFont(const TFont &Font)
{
    // Kept as the layout's reference; ScaleTo creates it for the DPI.
    m_formFont = Font;
}

void TFormPeer::Place()
{
    HWND Window = this->Window();
    if (!Window || !m_laidOut)
        return;
    RECT Outer {0, 0, m_scaling.Scale(m_clientWidth), m_scaling.Scale(m_clientHeight)};
    // The non-client frame at the DPI of the window's monitor.
    AdjustWindowRectForDpi(Outer, Style(), ExStyle(), DpiForWindow(Window));
    // Exactly where the description puts it, even where the screen is too
    // small to hold it.
    SetWindowPos(Window, nullptr, m_left, m_top, Outer.right - Outer.left, Outer.bottom - Outer.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFormPeer::ScaleTo(UINT Dpi)
{
    TFont Measure = m_formFont;
    if (static_cast<int>(Dpi) != m_designPixelsPerInch)
        Measure.Height = FormFontHeightAt(Measure.Height, static_cast<int>(Dpi), m_designPixelsPerInch);
    const TFontHandle Font = MakeFont(Measure, Measure.Height);
    const int TextHeight = Font ? TextHeightOf(Font.get()) : m_designTextHeight;
    m_scaling = TScreenScaling {TextHeight, m_designTextHeight};
    const bool First = !m_laidOut;
    if (First) {
        m_laidOut = true;
        if (!Window())
            CreateFormWindow();
    }
    for (TControlPeer *Control : m_children)
        Control->Rescale(m_scaling, Dpi);
    Place();
    if (First)
        RealizeControls();
    else
        ArrangeControls();
}

void TFormPeer::SetTabOrder(const std::vector<TControlPeer *> &Controls)
{
    m_tabOrder = Controls;
    ArrangeControls();
}

std::vector<std::vector<TControlPeer *>> TFormPeer::Runs() const
{
    std::vector<TControlPeer *> Others;
    for (TControlPeer *Control : m_children)
        if (std::find(m_tabOrder.begin(), m_tabOrder.end(), Control) == m_tabOrder.end())
            Others.push_back(Control);
    // Read from the top down, and from left to right on one line.
    std::stable_sort(Others.begin(), Others.end(), [](const TControlPeer *Left, const TControlPeer *Right) {
        const TBounds &A = Left->DescribedBounds();
        const TBounds &B = Right->DescribedBounds();
        return std::pair(A.Top, A.Left) < std::pair(B.Top, B.Left);
    });
    return {m_tabOrder, Others};
}

void TFormPeer::RealizeControls()
{
    // Each child window created goes to the bottom of the z-order, as the
    // dialog manager creates a dialog template's controls: created in order,
    // they are in z-order, and ArrangeControls then moves none.
    for (const std::vector<TControlPeer *> &Run : Runs()) {
        bool First = true;
        for (TControlPeer *Control : Run) {
            Control->Realize(First ? WS_GROUP : 0);
            First = false;
        }
    }
    ArrangeControls();
}

void TFormPeer::ArrangeControls()
{
    if (!m_laidOut)
        return;
    const std::vector<std::vector<TControlPeer *>> Stacked = Runs();
    // Z-order is both the tab order and the order in which assistive
    // technology meets the child windows. Each of the two runs is a group of
    // its own (WS_GROUP), so that the arrow keys on a button move only among
    // the tab stops.
    HWND After = HWND_TOP;
    for (const std::vector<TControlPeer *> &Run : Stacked) {
        bool First = true;
        for (TControlPeer *Control : Run) {
            HWND Child = Control->Window();
            const LONG_PTR Style = GetWindowLongPtrW(Child, GWL_STYLE);
            const LONG_PTR Grouped = First ? (Style | WS_GROUP) : (Style & ~static_cast<LONG_PTR>(WS_GROUP));
            if (Grouped != Style)
                SetWindowLongPtrW(Child, GWL_STYLE, Grouped);
            // Only what is out of place moves.
            const HWND Before = GetWindow(Child, GW_HWNDPREV);
            if (Before != (After == HWND_TOP ? nullptr : After))
                SetWindowPos(Child, After, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            After = Child;
            First = false;
        }
    }
}

void TFormPeer::ShowDefaultButton(TControlPeer *Button)
{
    // DM_SETDEFID moves the default push button's heavy border; with no
    // default push button, Enter becomes a WM_COMMAND of no control, which
    // does nothing.
    SendMessageW(Window(), DM_SETDEFID, Button ? static_cast<WPARAM>(GetDlgCtrlID(Button->Window())) : 0, 0);
    for (TControlPeer *Control : m_children) {
        HWND Child = Control->Window();
        const LRESULT Code = SendMessageW(Child, WM_GETDLGCODE, 0, 0);
        if (Control == Button && (Code & DLGC_UNDEFPUSHBUTTON))
            SendMessageW(Child, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        else if (Control != Button && (Code & DLGC_DEFPUSHBUTTON))
            SendMessageW(Child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
}

bool TFormPeer::TranslateDialogKeys(MSG &Message)
{
    // Shift+Enter and Ctrl+Enter do not click the default push button; the
    // focused control gets the key as it comes. (Alt+Enter arrives as
    // WM_SYSKEYDOWN, which the dialog manager does not take as Enter.)
    if (Message.message == WM_KEYDOWN && Message.wParam == VK_RETURN
        && (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0))
        return false;
    return IsDialogMessageW(Window(), &Message);
}

void TFormPeer::AddChild(TControlPeer &Control)
{
    m_children.push_back(&Control);
}

void TFormPeer::RemoveChild(TControlPeer &Control)
{
    std::erase(m_children, &Control);
    std::erase(m_tabOrder, &Control);
}

namespace {

TFormPeer &FormPeer(const TForm &Form)
{
    return static_cast<TFormPeer &>(Form.Peer());
}

} // namespace

TForm::TForm()
    : TControl(nullptr, std::make_unique<TFormPeer>(*this))
{
}

TForm::~TForm()
{
    // The controls' windows go before the form's, whose children they are.
    while (!m_controls.empty())
        m_controls.pop_back();
}

void TForm::SetCaption(const std::string &Value)
{
    FormPeer(*this).SetCaption(Value);
}

void TForm::SetLeft(int Value)
{
    FormPeer(*this).SetLeft(Value);
}

void TForm::SetTop(int Value)
{
    FormPeer(*this).SetTop(Value);
}

void TForm::SetClientWidth(int Value)
{
    FormPeer(*this).SetClientWidth(Value);
}

void TForm::SetClientHeight(int Value)
{
    FormPeer(*this).SetClientHeight(Value);
}

void TForm::SetBorderStyle(TBorderStyle Value)
{
    FormPeer(*this).SetBorderStyle(Value);
}

void TForm::SetColor(TColor Value)
{
    FormPeer(*this).SetColor(Value);
}

void TForm::SetPixelsPerInch(int Value)
{
    FormPeer(*this).SetPixelsPerInch(Value);
}

void TForm::SetTextHeight(int Value)
{
    FormPeer(*this).SetTextHeight(Value);
}

void TForm::SetTabOrder(std::initializer_list<TControl *> Controls)
{
    std::vector<TControlPeer *> Peers;
    for (TControl *Control : Controls)
        Peers.push_back(&Control->Peer());
    FormPeer(*this).SetTabOrder(Peers);
}

void TForm::Announce(const std::string &Message)
{
    RaiseNotification(FormPeer(*this).Window(), WideText(Message));
}

void TForm::WithdrawAnnouncement()
{
    // A UI Automation notification is spoken once and then gone: there is
    // nothing to withdraw.
}

void TForm::ScaleToScreen()
{
    TFormPeer &Peer = FormPeer(*this);
    Peer.ScaleTo(Peer.DpiWhereShown());
}
