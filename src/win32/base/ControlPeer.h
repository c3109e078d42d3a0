// The Win32 part of a component: the window that shows it. A form's peer is
// its top-level window; a control's is a child window of the form, of one of
// Windows' own classes (STATIC, BUTTON, SysDateTimePick32), which tells its
// parent, the form, what happens to it (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*);
// the form hands each such message to the peer of the control it came from.
//
// A peer keeps the values of the window description, for a screen of 96 dots
// per inch, and lays itself out for the screen from them whenever the form
// rescales (Rescale), so that a second change of resolution does not build
// on the rounding of the first. A control's window is made once its form is
// laid out (Realize): with its place, font and text from the start, in the
// order of Tab, as a dialog's controls are made from a template.
#pragma once

#include "components/Control.h"
#include "shared/ScreenScaling.h"
#include "win32/accessibility/AccessibleText.h"
#include "win32/base/Font.h"

#include <windows.h>

#include <string>

class TControlPeer;

// What a control asks of the form that holds it; the form's peer answers.
class TParentPeer {
public:
    virtual HWND ParentWindow() const = 0;
    // The id of the next control: none has IDOK or IDCANCEL.
    virtual int NextControlId() = 0;
    virtual void AddChild(TControlPeer &Control) = 0;
    virtual void RemoveChild(TControlPeer &Control) = 0;
    // The form's background, which its labels share.
    virtual COLORREF Color() const = 0;
    virtual HBRUSH BackgroundBrush() const = 0;
    // A focused push button is the default one; with anything else focused
    // none is.
    virtual void ShowDefaultButton(TControlPeer *Button) = 0;
    // Laid out for its screen (TFormPeer::ScaleTo): until then a control
    // keeps its bounds and font, and is placed and lettered once, there.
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
    // The font as the control shows it, at the screen's scale.
    HFONT FontHandle() const { return m_fontHandle.get(); }
    // What assistive technology tells of the control, answered when it asks
    // (accessibility/AccessibleText.h).
    virtual void SetAccessibleName(const std::string &Value);
    void SetAccessibleDescription(const std::string &Value);

    // Lays the control out for a screen of Dpi dots per inch, on which the
    // form's layout follows Scaling.
    virtual void Rescale(const TScreenScaling &Scaling, UINT Dpi);
    // Makes the control's window as the form is laid out, with ExtraStyle
    // (WS_GROUP where a run of controls begins).
    void Realize(DWORD ExtraStyle);

    // What the control tells its parent, passed on by the form.
    virtual void Command(WORD Code);
    virtual LRESULT Notify(const NMHDR &Header);
    // The brush of the control's background, its text and background colours
    // set in Context; none for the system's colours.
    virtual HBRUSH ControlColor(HDC Context);
    // The control can take the focus by Tab (WS_TABSTOP).
    bool TakesFocus() const;

    // The peer of a control or form window made by a peer, or none.
    static TControlPeer *OfWindow(HWND Window);
    // A form's peer holds controls.
    virtual TParentPeer *AsParent() { return nullptr; }

protected:
    // The control's window is to be of the Windows class ClassName, a child
    // of the owning form's window, made by Realize.
    void CreateChild(const wchar_t *ClassName, DWORD Style, DWORD ExStyle = 0);
    // The text the window is made with.
    virtual std::wstring InitialText() const { return {}; }
    // What the control is told once its window is made, beside its font.
    virtual void Prepare() { }
    // The form's window is made by the form's peer, which hands it here.
    void Attach(HWND Window);
    void Detach();
    // Destroys the window before the peer goes, for a peer whose window
    // uses what the peer owns.
    void DestroyControlWindow();

    TParentPeer &Form() const;
    const TScreenScaling &Scaling() const { return m_scaling; }
    UINT Dpi() const { return m_dpi; }
    // The font's height at the screen's scale.
    int ScaledFontHeight() const;

    // Where the window is to lie, in pixels of the form's client area: by
    // default the described bounds scaled; a size may follow the font or
    // the text.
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
    // Gives the window the font at the screen's scale; false where there
    // is no window yet, or no form laid out.
    bool SetFontHandle();

    TControl &m_component;
    HWND m_window = nullptr;
    // Made by CreateChild and known to its form.
    bool m_child = false;
    TBounds m_bounds;
    TFont m_font;
    TFontHandle m_fontHandle;
    TAccessibleText m_accessible;
    std::wstring m_className;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    // Where the window lies, as last placed.
    TBounds m_shown;
    // The procedure of the control's Windows class, which the peer's own
    // (ControlProcedure) stands in front of.
    WNDPROC m_controlProcedure = nullptr;
    TScreenScaling m_scaling;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    // Placed and lettered as its form is laid out.
    bool m_laidOut = false;
};
