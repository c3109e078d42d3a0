// The window of a TForm: a top-level window of the program's private dialog
// class, whose owner window is the application window (which has the taskbar
// button), and whose window procedure leaves dialog box keyboard handling to
// the dialog manager (DefDlgProc): Tab and the arrow keys move the focus, the
// focused push button is the default push button and Enter clicks it, and the
// focus returns to the control that had it when the window is activated again.
#pragma once

#include "components/Form.h"
#include "win32/base/Background.h"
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
    // The form's font is only the layout's reference: no window shows it.
    void SetFont(const TFont &Font) override;
    void SetBounds(const TBounds &Bounds) override;

    // Lays the window out at Dpi, from the described values
    // (shared/ScreenScaling.h). The first call creates the window and its
    // controls' windows.
    void ScaleTo(UINT Dpi);
    // The DPI of the window's monitor, or, before the window is created, of
    // the monitor at its position.
    UINT DpiWhereShown() const;

    TParentPeer *AsParent() override { return this; }
    HWND ParentWindow() const override { return Window(); }
    COLORREF Color() const override { return m_background.Color(); }
    HBRUSH BackgroundBrush() const override { return m_background.Brush(); }
    void ShowDefaultButton(TControlPeer *Button) override;
    bool LaidOut() const override { return m_laidOut; }
    // Dialog keyboard handling of Message (IsDialogMessage), for a window of
    // this form: true where the dialog manager has processed it.
    bool TranslateDialogKeys(MSG &Message);

    int NextControlId() override { return m_nextControlId++; }
    void AddChild(TControlPeer &Control) override;
    void RemoveChild(TControlPeer &Control) override;

    // The peer of a window of the form class, or null.
    static TFormPeer *OfForm(HWND Window);

private:
    // The form's window class, registered on the first call, with Procedure.
    static ATOM FormClass();
    static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT OnActivate(WPARAM WParam, LPARAM LParam);
    LRESULT OnClose();
    LRESULT OnDpiChanged(WPARAM WParam, const RECT &Suggested);
    LRESULT OnEraseBackground(HDC Context);

    DWORD Style() const;
    DWORD ExStyle() const;
    void CreateFormWindow();
    // Sets the window styles of its border style.
    void ApplyBorderStyle();
    // Leaves only Move and Close on a dialog's system menu.
    void TrimSystemMenu();
    void Place() override;
    // Tab stops in tab order first, then the other controls from the top down:
    // the tab order and the order in which assistive technology reads; each of
    // the two runs is a group of its own (WS_GROUP), so that the arrow keys on
    // a button move only among the tab stops.
    std::vector<std::vector<TControlPeer *>> Runs() const;
    // Creates the controls' windows in that order.
    void RealizeControls();
    // Sets their z-order to that order.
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
    TBackground m_background;
    int m_designPixelsPerInch = USER_DEFAULT_SCREEN_DPI;
    int m_designTextHeight = 13;
    TScreenScaling m_scaling;
    bool m_activated = false;
    // Positioned and z-ordered once laid out for its DPI (ScaleTo), not at
    // every property set before.
    bool m_laidOut = false;
};
