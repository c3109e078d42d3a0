// A window's background: its colour and the solid brush that paints it,
// which the window returns for WM_CTLCOLOR* and fills with on
// WM_ERASEBKGND. The brush is owned, and the window must be destroyed
// before it: the window paints with it until then.
#pragma once

#include <windows.h>

class TBackground {
public:
    explicit TBackground(COLORREF Color)
        : m_color(Color)
        , m_brush(CreateSolidBrush(Color))
    {
    }
    ~TBackground() { DeleteObject(m_brush); }
    TBackground(const TBackground &) = delete;
    TBackground &operator=(const TBackground &) = delete;

    // A brush of the new colour in place of the old one; the window that
    // uses it repaints.
    void SetColor(COLORREF Color, HWND Window)
    {
        HBRUSH Old = m_brush;
        m_color = Color;
        m_brush = CreateSolidBrush(Color);
        DeleteObject(Old);
        if (Window)
            InvalidateRect(Window, nullptr, TRUE);
    }

    COLORREF Color() const { return m_color; }
    HBRUSH Brush() const { return m_brush; }

private:
    COLORREF m_color;
    HBRUSH m_brush;
};
