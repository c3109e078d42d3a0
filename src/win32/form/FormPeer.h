// The window of a TForm: a top-level window of the program's form class,
// owned by the application's window (which stands for it on the taskbar),
// whose procedure leaves the keys of a dialog box to Windows' dialog manager
// (DefDlgProc): Tab and the arrow keys move the focus, the focused push
// button is the default one and Enter presses it, and the focus returns to
// the control that had it when the window is activated again.
#pragma once

#include "components/Form.h"
#include "win32/base/ControlPeer.h"

#include <windows.h>

#include <string>
#include <vector>

class TFormPeer : public TControlPeer, public TParentPeer {
public:
    explicit TFormPeer(TForm &Form);
    ~TFormPeer() override;

    void SetCaption(const std::string &Value);
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    void SetBorderStyle(TForm::TBorderStyle Value);
    void SetColor(TColor Value);
    void SetPixelsPerInch(int Value) { m_designPixelsPerInch = Value; }
    void SetTextHeight(int Value) { m_designTextHeight = Value; }
    void SetTabOrder(const std::vector<TControlPeer *> &Controls);
    // The form's font is the measure of the layout only: no window shows it.
    void SetFont(const TFont &Font) override;
    void SetBounds(const TBounds &Bounds) override;

    // Lays the window out for Dpi dots per inch, from the described values
    // (shared/ScreenScaling.h). The window and its controls' windows are
    // made then, the first time.
    void ScaleTo(UINT Dpi);
    // The resolution of the monitor the window is on, or, before it is made,
    // of the one its place lies on.
    UINT DpiWhereShown() const;
    const TScreenScaling &LayoutScaling() const { return m_scaling; }

    TParentPeer *AsParent() override { return this; }
    HWND ParentWindow() const override { return Window(); }
    COLORREF Color() const override { return m_color; }
    HBRUSH BackgroundBrush() const override { return m_brush; }
    void ShowDefaultButton(TControlPeer *Button) override;
    bool LaidOut() const override { return m_laidOut; }
    // The dialog keys of Message, for a window of this form: true where the
    // dialog manager has taken it.
    bool TranslateDialogKeys(MSG &Message);

    int NextControlId() override { return m_nextControlId++; }
    void AddChild(TControlPeer &Control) override;
    void RemoveChild(TControlPeer &Control) override;

    // The peer of a window of the form class, or none.
    static TFormPeer *OfForm(HWND Window);

private:
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT OnActivate(WPARAM WParam, LPARAM LParam);
    LRESULT OnClose();
    LRESULT OnDpiChanged(WPARAM WParam, const RECT &Suggested);
    LRESULT OnEraseBackground(HDC Context);

    DWORD Style() const;
    DWORD ExStyle() const;
    void CreateFormWindow();
    // Gives the window the frame of its border style.
    void ApplyBorderStyle();
    void Place() override;
    // Tab stops in tab order first, then the other controls from the top
    // down: the order of Tab and of what assistive technology reads; each
    // of the two runs a group of its own, so that the arrow keys on a button
    // move only among the controls that take the focus.
    std::vector<std::vector<TControlPeer *>> Runs() const;
    // Makes the controls' windows in that order.
    void RealizeControls();
    // Stacks them in that order.
    void ArrangeControls();

    TFont m_formFont;
    std::wstring m_caption;
    std::vector<TControlPeer *> m_children;
    std::vector<TControlPeer *> m_tabOrder;
    int m_nextControlId = 100;
    int m_left = 0;
    int m_top = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    TForm::TBorderStyle m_border = TForm::bsSizeable;
    COLORREF m_color;
    HBRUSH m_brush = nullptr;
    int m_designPixelsPerInch = USER_DEFAULT_SCREEN_DPI;
    int m_designTextHeight = 13;
    TScreenScaling m_scaling;
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    bool m_activated = false;
    // Placed and stacked once laid out for the screen (ScaleTo), not at
    // every setting before.
    bool m_laidOut = false;

    friend class TControlPeer;
};
