// The GDI font of a TFont, owned: a control is given the handle with
// WM_SETFONT and keeps using it, so the font lives as long as its control.
#pragma once

#include "components/Graphics.h"

#include <windows.h>

#include <memory>

struct TFontDeleter {
    void operator()(HFONT Font) const { DeleteObject(Font); }
};
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TFontDeleter>;

// Font at Height pixels (negative: the character height, as TFont gives it),
// with the font's charset, so that a Turkish text finds its glyphs whatever
// the system code page.
TFontHandle MakeFont(const TFont &Font, int Height);
TFontHandle MakeFont(const LOGFONTW &Font);

// A window's device context (GetDC), or the screen's for no window, with Font
// selected into it, to measure text in: the previous font is selected again
// and the context released when it goes.
class TFontContext {
public:
    explicit TFontContext(HFONT Font, HWND Window = nullptr)
        : m_window(Window)
        , m_context(GetDC(Window))
        , m_old(SelectObject(m_context, Font))
    {
    }
    TFontContext(const TFontContext &) = delete;
    TFontContext &operator=(const TFontContext &) = delete;
    ~TFontContext()
    {
        SelectObject(m_context, m_old);
        ReleaseDC(m_window, m_context);
    }

    HDC Get() const { return m_context; }

private:
    HWND m_window;
    HDC m_context;
    HGDIOBJ m_old;
};

// The metrics of Font as it is realised on the screen.
TEXTMETRICW MeasureFont(HFONT Font);
// The size of Text drawn in Font: DrawTextW's DT_CALCRECT with Flags.
SIZE MeasureText(HFONT Font, const std::wstring &Text, UINT Flags);
// What a form description calls the text height of a font: the height of the
// text "0" written in it.
int TextHeightOf(HFONT Font);

COLORREF ColorOf(TColor Color);
