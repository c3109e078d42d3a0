// The window laid out for the monitor's DPI by the rule of
// shared/ScreenScaling.h: where the form's font measures 13 pixels nothing
// moves; elsewhere every position, size and font follows the measured line,
// from the described values each time the DPI changes.
#include "TestWindows.h"

#include "shared/ScreenScaling.h"

#include <gtest/gtest.h>

namespace {

// The text height of the form's font, MS Sans Serif, at Dpi, measured apart
// from the layer.
int FormTextHeightAt(UINT Dpi)
{
    HFONT Font = CreateFontW(FormFontHeightAt(-11, static_cast<int>(Dpi), 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Sans Serif");
    HDC Screen = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(Screen, Font);
    SIZE Size {};
    GetTextExtentPoint32W(Screen, L"0", 1, &Size);
    SelectObject(Screen, Old);
    ReleaseDC(nullptr, Screen);
    DeleteObject(Font);
    return Size.cy;
}

SIZE ClientSize(HWND Window)
{
    RECT Client;
    GetClientRect(Window, &Client);
    return {Client.right, Client.bottom};
}

int FontHeightOf(HWND Control)
{
    LOGFONTW Font {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)), sizeof Font, &Font);
    return Font.lfHeight;
}

void ChangeDpi(TF1 &Form, UINT Dpi, POINT Corner)
{
    RECT Suggested {Corner.x, Corner.y, Corner.x + 600, Corner.y + 300};
    SendMessageW(WindowOf(Form), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Suggested));
}

TEST(ScalingTest, AtNinetySixDotsPerInchTheWindowIsAsDescribed)
{
    // The test prefix's MS Sans Serif is Wine's bitmap font of Windows'
    // metrics.
    ASSERT_EQ(FormTextHeightAt(96), 13);
    TF1 Form;
    EXPECT_EQ(ClientSize(WindowOf(Form)).cx, 483);
    EXPECT_EQ(ClientSize(WindowOf(Form)).cy, 215);
    RECT Outer;
    GetWindowRect(WindowOf(Form), &Outer);
    EXPECT_EQ(Outer.left, 310);
    EXPECT_EQ(Outer.top, 344);
    EXPECT_EQ(BoundsInParent(WindowOf(*Form.Button1)), (TBounds {320, 16, 153, 34}));
    EXPECT_EQ(FontHeightOf(WindowOf(*Form.Button1)), -19);
}

TEST(ScalingTest, FollowsTheMeasuredLineWhenTheResolutionChanges)
{
    TF1 Form;
    for (const UINT Dpi : {120u, 144u, 96u, 120u}) {
        SCOPED_TRACE(Dpi);
        const TScreenScaling Scaling {FormTextHeightAt(Dpi), 13};
        ChangeDpi(Form, Dpi, {100, 120});
        EXPECT_EQ(ClientSize(WindowOf(Form)).cx, Scaling.Scale(483));
        EXPECT_EQ(ClientSize(WindowOf(Form)).cy, Scaling.Scale(215));
        RECT Outer;
        GetWindowRect(WindowOf(Form), &Outer);
        EXPECT_EQ(Outer.left, 100);
        EXPECT_EQ(Outer.top, 120);
        // From the described values each time, never from the last layout.
        EXPECT_EQ(BoundsInParent(WindowOf(*Form.Button1)), Scaling.Scale(TBounds {320, 16, 153, 34}));
        const int ButtonFont = Scaling.Scales() ? Scaling.ScaleFontHeight(-19, static_cast<int>(Dpi)) : -19;
        EXPECT_EQ(FontHeightOf(WindowOf(*Form.Button1)), ButtonFont);
        const int LabelFont = Scaling.Scales() ? Scaling.ScaleFontHeight(-29, static_cast<int>(Dpi)) : -29;
        EXPECT_EQ(FontHeightOf(WindowOf(*Form.Label1)), LabelFont);
        const TBounds Label = BoundsInParent(WindowOf(*Form.Label1));
        EXPECT_EQ(Label.Left, Scaling.Scale(16));
        EXPECT_EQ(Label.Top, Scaling.Scale(104));
    }
}

TEST(ScalingTest, AtOneHundredTwentyDotsPerInchTheClientAreaIs594By265)
{
    ASSERT_EQ(FormTextHeightAt(120), 16);
    TF1 Form;
    ChangeDpi(Form, 120, {310, 344});
    EXPECT_EQ(ClientSize(WindowOf(Form)).cx, 594);
    EXPECT_EQ(ClientSize(WindowOf(Form)).cy, 265);
    EXPECT_EQ(BoundsInParent(WindowOf(*Form.Button1)), (TBounds {394, 20, 188, 42}));
}

} // namespace
