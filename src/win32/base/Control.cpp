// The component interface's controls, as Windows' own controls.
#include "win32/base/ControlPeer.h"

#include "components/Form.h"
#include "win32/accessibility/Annotation.h"
#include "win32/base/Text.h"

#include <stdexcept>
#include <utility>

TControlPeer::TControlPeer(TControl &Component)
    : m_component(Component)
{
}

TControlPeer::~TControlPeer()
{
    if (m_child)
        Form().RemoveChild(*this);
    DestroyControlWindow();
}

void TControlPeer::DestroyControlWindow()
{
    if (!m_window)
        return;
    ClearAnnotations(m_window);
    HWND Window = m_window;
    Detach();
    DestroyWindow(Window);
}

TControlPeer *TControlPeer::OfWindow(HWND Window)
{
    if (!Window)
        return nullptr;
    // Only windows of this process carry a peer; another program's window
    // data means nothing here.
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
    TParentPeer &Owner = Form();
    const TBounds Bounds = ScaledBounds();
    // The dialog manager turns Enter and Escape into commands of the ids 1
    // (IDOK) and 2 (IDCANCEL): no control has either.
    HWND Window = CreateWindowExW(ExStyle, ClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | Style, Bounds.Left,
        Bounds.Top, Bounds.Width, Bounds.Height, Owner.ParentWindow(),
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(Owner.NextControlId())), GetModuleHandleW(nullptr), nullptr);
    if (!Window)
        throw std::runtime_error("A control's window cannot be created");
    Attach(Window);
    Owner.AddChild(*this);
    m_child = true;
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
    RemovePropW(m_window, L"YasHesapla.Peer");
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    m_window = nullptr;
}

TParentPeer &TControlPeer::Form() const
{
    return *m_component.Owner()->Peer().AsParent();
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
    AnnotateName(m_window, WideText(Value));
}

void TControlPeer::SetAccessibleDescription(const std::string &Value)
{
    AnnotateDescription(m_window, WideText(Value));
}

void TControlPeer::Rescale(const TScreenScaling &Scaling, UINT Dpi)
{
    m_scaling = Scaling;
    m_dpi = Dpi;
    ApplyFont();
    Place();
}

int TControlPeer::ScaledFontHeight() const
{
    // Where the form's font keeps its height, so do the controls' fonts.
    return m_scaling.Scales() ? m_scaling.ScaleFontHeight(m_font.Height, static_cast<int>(m_dpi)) : m_font.Height;
}

void TControlPeer::ApplyFont()
{
    if (!m_window)
        return;
    TFontHandle Font = MakeFont(m_font, ScaledFontHeight());
    if (!Font)
        return;
    SendMessageW(m_window, WM_SETFONT, reinterpret_cast<WPARAM>(Font.get()), TRUE);
    // The old font is released only once the control no longer uses it.
    m_fontHandle = std::move(Font);
    FontChanged();
}

void TControlPeer::FontChanged()
{
}

void TControlPeer::Place()
{
    PlaceAt(ScaledBounds());
}

void TControlPeer::PlaceAt(const TBounds &Bounds)
{
    if (m_window)
        SetWindowPos(
            m_window, nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height, SWP_NOZORDER | SWP_NOACTIVATE);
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
