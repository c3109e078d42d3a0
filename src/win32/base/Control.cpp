// The component interface's controls, as Windows' standard and common
// controls.
#include "win32/base/ControlPeer.h"

#include "components/Application.h"
#include "components/Form.h"
#include "win32/base/Text.h"

#include <stdexcept>
#include <utility>

TControlPeer::TControlPeer(TControl &Component)
    : m_component(Component)
{
}

TControlPeer::~TControlPeer()
{
    // A control set up by CreateChild is registered with its form.
    if (!m_className.empty())
        Form().RemoveChild(*this);
    DestroyControlWindow();
}

void TControlPeer::DestroyControlWindow()
{
    if (!m_window)
        return;
    HWND Window = m_window;
    Detach();
    DestroyWindow(Window);
}

TControlPeer *TControlPeer::OfWindow(HWND Window)
{
    if (!Window)
        return nullptr;
    // Only this process's windows carry a peer; another process's window data
    // (GWLP_USERDATA) means nothing here.
    DWORD Process = 0;
    GetWindowThreadProcessId(Window, &Process);
    if (Process != GetCurrentProcessId())
        return nullptr;
    if (!GetPropW(Window, L"YasHesapla.Peer"))
        return nullptr;
    return reinterpret_cast<TControlPeer *>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

void TControlPeer::CreateChild(const wchar_t *ClassName, DWORD Style, DWORD ExStyle)
{
    m_className = ClassName;
    m_style = Style;
    m_exStyle = ExStyle;
    Form().AddChild(*this);
}

void TControlPeer::Realize(DWORD ExtraStyle)
{
    if (m_window || m_className.empty())
        return;
    TParentPeer &Owner = Form();
    // The font first: the window is created at the size its font and its text
    // give it, and is not moved again.
    m_fontHandle = MakeFont(m_font, ScaledFontHeight());
    const TBounds Bounds = PlacedBounds();
    // The dialog manager turns Enter and Esc into WM_COMMAND with IDOK (1) and
    // IDCANCEL (2): no control has either ID.
    HWND Window = CreateWindowExW(m_exStyle, m_className.c_str(), InitialText().c_str(),
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | m_style | ExtraStyle, Bounds.Left, Bounds.Top, Bounds.Width,
        Bounds.Height, Owner.ParentWindow(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(Owner.NextControlId())),
        GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        throw std::runtime_error("A control's window cannot be created");
    Attach(Window);
    m_shown = Bounds;
    // Subclassed: the peer answers WM_GETOBJECT with the control's accessible
    // object.
    m_controlProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TControlPeer::ControlProcedure)));
    if (m_fontHandle)
        SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(m_fontHandle.get()), FALSE);
    Prepare();
}

LRESULT CALLBACK TControlPeer::ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    TControlPeer *Peer = OfWindow(Window);
    if (!Peer || !Peer->m_controlProcedure)
        return DefWindowProcW(Window, Message, WParam, LParam);
    if (Message == WM_GETOBJECT) {
        // No exception may leave a window procedure: it is reported, and the
        // message left to the control's own procedure.
        try {
            LRESULT Answer = 0;
            if (AnswerGetObject(Window, WParam, LParam, Peer->m_accessible, Answer))
                return Answer;
        } catch (...) {
            Application->HandleException(&Peer->Component());
        }
    }
    return CallWindowProcW(Peer->m_controlProcedure, Window, Message, WParam, LParam);
}

void TControlPeer::Attach(HWND Window)
{
    m_window = Window;
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetPropW(Window, L"YasHesapla.Peer", reinterpret_cast<HANDLE>(1));
}

void TControlPeer::Detach()
{
    if (!m_window)
        return;
    if (m_controlProcedure) {
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_controlProcedure));
        m_controlProcedure = nullptr;
    }
    RemovePropW(m_window, L"YasHesapla.Peer");
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    m_window = nullptr;
}

TParentPeer &TControlPeer::Form() const
{
    // A form is its own parent.
    TControlPeer &Holder = m_component.Owner() ? m_component.Owner()->Peer() : const_cast<TControlPeer &>(*this);
    return *Holder.AsParent();
}

void TControlPeer::SetBounds(const TBounds &Bounds)
{
    m_bounds = Bounds;
    Place();
}

void TControlPeer::SetFont(const TFont &Font)
{
    m_font = Font;
    ApplyFont();
}

void TControlPeer::SetAccessibleName(const std::string &Value)
{
    m_accessible.Name = WideText(Value);
}

void TControlPeer::SetAccessibleDescription(const std::string &Value)
{
    m_accessible.Description = WideText(Value);
}

void TControlPeer::Rescale(const TScreenScaling &Scaling, UINT Dpi)
{
    const bool Same = Dpi == m_dpi && Scaling.Scales() == m_scaling.Scales()
        && (!Scaling.Scales() || (Scaling.Multiplier == m_scaling.Multiplier && Scaling.Divisor == m_scaling.Divisor));
    m_scaling = Scaling;
    m_dpi = Dpi;
    // A window not yet created is created so (Realize); one already laid out
    // for this DPI and scale keeps its font and its position.
    if (!m_window || Same)
        return;
    SetFontHandle();
    Place();
}

int TControlPeer::ScaledFontHeight() const
{
    // Where the form's font keeps its height, so do the controls' fonts.
    return m_scaling.Scales() ? m_scaling.ScaleFontHeight(m_font.Height, static_cast<int>(m_dpi)) : m_font.Height;
}

bool TControlPeer::SetFontHandle()
{
    if (!m_window || !Form().LaidOut())
        return false;
    TFontHandle Font = MakeFont(m_font, ScaledFontHeight());
    if (!Font)
        return false;
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), TRUE);
    // The old font is released only once the control no longer uses it.
    m_fontHandle = std::move(Font);
    return true;
}

void TControlPeer::ApplyFont()
{
    if (SetFontHandle())
        FontChanged();
}

void TControlPeer::FontChanged()
{
}

void TControlPeer::Place()
{
    PlaceAt(PlacedBounds());
}

void TControlPeer::PlaceAt(const TBounds &Bounds)
{
    if (!m_window || !Form().LaidOut() || Bounds == m_shown)
        return;
    SetWindowPos(
        m_window, nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_shown = Bounds;
}

void TControlPeer::Command(WORD)
{
}

LRESULT TControlPeer::Notify(const NMHDR &)
{
    return 0;
}

HBRUSH TControlPeer::ControlColor(HDC)
{
    return nullptr;
}

bool TControlPeer::TakesFocus() const
{
    return m_window && (GetWindowLongPtrW(m_window, GWL_STYLE) & WS_TABSTOP);
}

TControl::TControl(TForm *Owner, std::unique_ptr<TControlPeer> Peer)
    : m_owner(Owner)
    , m_peer(std::move(Peer))
{
    if (Owner)
        Owner->m_controls.emplace_back(this);
}

TControl::~TControl() = default;

void TControl::SetName(const std::string &Value)
{
    m_name = Value;
}

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    m_peer->SetBounds(TBounds {Left, Top, Width, Height});
}

void TControl::SetFont(const TFont &Value)
{
    m_peer->SetFont(Value);
}

void TControl::SetAccessibleName(const std::string &Value)
{
    m_peer->SetAccessibleName(Value);
}

void TControl::SetAccessibleDescription(const std::string &Value)
{
    m_peer->SetAccessibleDescription(Value);
}
