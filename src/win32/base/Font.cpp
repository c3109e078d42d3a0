#include "win32/base/Font.h"

#include "win32/base/Text.h"

#include <algorithm>
#include <string>

TFontHandle MakeFont(const TFont &Font, int Height)
{
    LOGFONTW Logical {};
    Logical.lfHeight = Height;
    Logical.lfWeight = Font.Style.Bold ? FW_BOLD : FW_NORMAL;
    Logical.lfItalic = Font.Style.Italic;
    Logical.lfUnderline = Font.Style.Underline;
    Logical.lfStrikeOut = Font.Style.StrikeOut;
    Logical.lfCharSet = Font.Charset;
    Logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
    Logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    Logical.lfQuality = DEFAULT_QUALITY;
    Logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring Face = WideText(Font.Name);
    Face.copy(Logical.lfFaceName, std::min<size_t>(Face.size(), LF_FACESIZE - 1));
    return MakeFont(Logical);
}

TFontHandle MakeFont(const LOGFONTW &Font)
{
    return TFontHandle(CreateFontIndirectW(&Font));
}

TEXTMETRICW MeasureFont(HFONT Font)
{
    TEXTMETRICW Metrics {};
    const TFontContext Screen(Font);
    GetTextMetricsW(Screen.Get(), &Metrics);
    return Metrics;
}

SIZE MeasureText(HFONT Font, const std::wstring &Text, UINT Flags)
{
    RECT Bounds {0, 0, 0, 0};
    {
        const TFontContext Screen(Font);
        DrawTextW(Screen.Get(), Text.c_str(), static_cast<int>(Text.size()), &Bounds, Flags | DT_CALCRECT);
    }
    return SIZE {Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

int TextHeightOf(HFONT Font)
{
    SIZE Size {};
    const TFontContext Screen(Font);
    GetTextExtentPoint32W(Screen.Get(), L"0", 1, &Size);
    return Size.cy;
}

COLORREF ColorOf(TColor Color)
{
    return RGB(Color.Red, Color.Green, Color.Blue);
}
