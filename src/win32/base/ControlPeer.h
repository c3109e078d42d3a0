// The Win32 part of a component: the window that shows it. A form's peer is
// its top-level window; a control's is a child window of the form, of a system
// window class (STATIC, BUTTON, SysDateTimePick32), which notifies its parent,
// the form (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*); the form forwards each
// notification to the peer of the control that sent it.
//
// A peer keeps the form description's values, for 96 DPI, and lays itself out
// from them whenever the form rescales (Rescale), so that a second DPI change
// does not build on the rounding of the first. A control's window is created
// once its form is laid out (Realize): with its position, font and text from
// the start, in tab order, as the dialog manager creates a dialog template's
// controls.
#pragma once

#include "components/Control.h"
#include "shared/ScreenScaling.h"
#include "win32/accessibility/AccessibleText.h"
#include "win32/base/Font.h"

#include <windows.h>

#include <string>

class TControlPeer;

// What a control needs from its parent form; the form's peer implements it.
class TParentPeer {
public:
    virtual HWND ParentWindow() const = 0;
    // The next control ID: never IDOK or IDCANCEL.
    virtual int NextControlId() = 0;
    virtual void AddChild(TControlPeer &Control) = 0;
    virtual void RemoveChild(TControlPeer &Control) = 0;
    // The form's background, which its labels share.
    virtual COLORREF Color() const = 0;
    virtual HBRUSH BackgroundBrush() const = 0;
    // A focused push button is the default push button; with anything else
    // focused, none is.
    virtual void ShowDefaultButton(TControlPeer *Button) = 0;
    // Laid out for its DPI (TFormPeer::ScaleTo): until then a control keeps
    // its bounds and font, and is positioned and given its font once, there.
    virtual bool LaidOut() const = 0;

protected:
    ~TParentPeer() = default;
};

class TControlPeer {
public:
    explicit TControlPeer(TControl &Component);
    TControlPeer(const TControlPeer &) = delete;
    TControlPeer &operator=(const TControlPeer &) = delete;
    virtual ~TControlPeer();

    TControl &Component() const { return m_component; }
    HWND Window() const { return m_window; }

    virtual void SetBounds(const TBounds &Bounds);
    const TBounds &DescribedBounds() const { return m_bounds; }
    virtual void SetFont(const TFont &Font);
    const TFont &Font() const { return m_font; }
    // The font as the control shows it, at the DPI scale.
    HFONT FontHandle() const { return m_fontHandle.get(); }
    // The accessible name and description, given on WM_GETOBJECT
    // (accessibility/AccessibleText.h).
    virtual void SetAccessibleName(const std::string &Value);
    void SetAccessibleDescription(const std::string &Value);

    // Lays the control out at Dpi, where the form's layout scales by Scaling.
    void Rescale(const TScreenScaling &Scaling, UINT Dpi);
    // Creates the control's window as the form is laid out, with ExtraStyle
    // (WS_GROUP where a group of controls begins).
    void Realize(DWORD ExtraStyle);

    // The notifications the control sends its parent (WM_COMMAND, WM_NOTIFY),
    // forwarded by the form.
    virtual void Command(WORD Code);
    virtual LRESULT Notify(const NMHDR &Header);
    // WM_CTLCOLOR*: the brush of the control's background, its text and
    // background colours set in Context; null for the system colours.
    virtual HBRUSH ControlColor(HDC Context);
    // The control is a tab stop (WS_TABSTOP).
    bool TakesFocus() const;

    // The peer of a control or form window created by a peer, or null.
    static TControlPeer *OfWindow(HWND Window);
    // A form's peer holds controls.
    virtual TParentPeer *AsParent() { return nullptr; }

protected:
    // The control's window is to be of window class ClassName, a child of the
    // owner form's window, created by Realize.
    void CreateChild(const wchar_t *ClassName, DWORD Style, DWORD ExStyle = 0);
    // The window text at creation.
    virtual std::wstring InitialText() const { return {}; }
    // What the control is sent once its window is created, after its font.
    virtual void Prepare() { }
    // The form's window is created by the form's peer, which attaches it here.
    void Attach(HWND Window);
    void Detach();
    // Destroys the window before the peer goes, for a peer whose window
    // uses what the peer owns.
    void DestroyControlWindow();

    TParentPeer &Form() const;
    UINT Dpi() const { return m_dpi; }
    // The font's height at the DPI scale.
    int ScaledFontHeight() const;

    // The window's bounds, in the form's client coordinates: by default the
    // described bounds scaled; a size may follow the font or the text.
    virtual TBounds PlacedBounds() const { return ScaledBounds(); }
    // Moves the window there.
    virtual void Place();
    void PlaceAt(const TBounds &Bounds);
    TBounds ScaledBounds() const { return m_scaling.Scale(m_bounds); }
    // The control's font has changed: its size may follow.
    virtual void FontChanged();

private:
    static LRESULT CALLBACK ControlProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    void ApplyFont();
    // Sends the window WM_SETFONT with the font at the DPI scale; false where
    // there is no window yet, or no form laid out.
    bool SetFontHandle();

    TControl &m_component;
    HWND m_window = nullptr;
    TBounds m_bounds;
    TFont m_font;
    TFontHandle m_fontHandle;
    TAccessibleText m_accessible;
    // Set by CreateChild, for a control registered with its form.
    std::wstring m_className;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    // The window's bounds, as last positioned.
    TBounds m_shown;
    // The window procedure of the control's class, which the peer's subclass
    // procedure (ControlProcedure) forwards to.
    WNDPROC m_controlProcedure = nullptr;
    TScreenScaling m_scaling;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
};
