// The main window's layout on screens of 96 to 192 pixels per inch: the
// form's font made for the screen, then every control following the text
// height measured in it. The measures are given here, as the Linux window
// finds them for DejaVu Sans (tests/ui/tst_MainWindow.cpp).

#include "shared/ScreenScaling.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

std::ostream &operator<<(std::ostream &Out, const TBounds &Bounds)
{
    return Out << '{' << Bounds.Left << ", " << Bounds.Top << ", " << Bounds.Width << ", " << Bounds.Height << '}';
}

namespace {

constexpr int DesignPixelsPerInch = 96;
constexpr int DesignTextHeight = 13;
constexpr int FormFontHeight = -11;
constexpr int ClientWidth = 483;
constexpr int ClientHeight = 215;

// The controls in stored order: Label1, Label2, Label4, Button1,
// DateTimePicker1.
constexpr size_t ControlCount = 5;
constexpr std::array<TBounds, ControlCount> StoredBounds {
    {{16, 104, 7, 33}, {16, 136, 3, 16}, {24, 56, 9, 43}, {320, 16, 153, 34}, {8, 16, 305, 34}}};
constexpr std::array<int, ControlCount> StoredFontHeights {-29, -13, -37, -19, -23};

struct TScreen {
    int PixelsPerInch;
    int FormFontHeight;
    // What a line of the form's font measures on that screen.
    int TextHeight;
    int ClientWidth;
    int ClientHeight;
    std::array<TBounds, ControlCount> Bounds;
    std::array<int, ControlCount> FontHeights;
};

std::ostream &operator<<(std::ostream &Out, const TScreen &Screen)
{
    return Out << Screen.PixelsPerInch << " pixels per inch";
}

class MainWindowLayout : public testing::TestWithParam<TScreen> { };

TEST_P(MainWindowLayout, FollowsTheMeasuredTextHeight)
{
    const TScreen &Screen = GetParam();
    EXPECT_EQ(FormFontHeightAt(FormFontHeight, Screen.PixelsPerInch, DesignPixelsPerInch), Screen.FormFontHeight);

    const TScreenScaling Scaling {Screen.TextHeight, DesignTextHeight};
    EXPECT_EQ(Scaling.Scales(), Screen.TextHeight != DesignTextHeight);
    EXPECT_EQ(Scaling.Scale(ClientWidth), Screen.ClientWidth);
    EXPECT_EQ(Scaling.Scale(ClientHeight), Screen.ClientHeight);
    for (size_t Control = 0; Control < ControlCount; ++Control) {
        SCOPED_TRACE(Control);
        EXPECT_EQ(Scaling.Scale(StoredBounds[Control]), Screen.Bounds[Control]);
        EXPECT_EQ(
            Scaling.ScaleFontHeight(StoredFontHeights[Control], Screen.PixelsPerInch), Screen.FontHeights[Control]);
    }
}

// Edges are scaled, widths are their differences: Label1's 7 pixels become
// 8 at 16/13, where 7 × 16 / 13 alone would round to 9. Font sizes go
// through whole points: Label1's 29 pixels are 17 points at 120 per inch,
// which become 21, 35 pixels; 14.5 points at 144 round up to 15, then 23:
// 46 pixels.
INSTANTIATE_TEST_SUITE_P(ScreenScaling, MainWindowLayout,
    testing::Values(
        // The layout's own screen: nothing moves.
        TScreen {96, -11, 13, 483, 215, StoredBounds, StoredFontHeights},
        TScreen {120, -14, 16, 594, 265,
            {{{20, 128, 8, 41}, {20, 167, 3, 20}, {30, 69, 11, 53}, {394, 20, 188, 42}, {10, 20, 375, 42}}},
            {-35, -17, -45, -23, -28}},
        // -16.5 rounds away from zero to -17.
        TScreen {144, -17, 20, 743, 331,
            {{{25, 160, 10, 51}, {25, 209, 4, 25}, {37, 86, 14, 66}, {492, 25, 236, 52}, {12, 25, 470, 52}}},
            {-46, -22, -58, -30, -36}},
        TScreen {192, -22, 25, 929, 413,
            {{{31, 200, 13, 63}, {31, 262, 6, 30}, {46, 108, 17, 82}, {615, 31, 295, 65}, {15, 31, 587, 65}}},
            {-56, -27, -72, -35, -45}}));

TEST(ScreenScaling, RoundsHalvesAwayFromZero)
{
    const TScreenScaling Half {3, 2};
    EXPECT_EQ(Half.Scale(3), 5);
    EXPECT_EQ(Half.Scale(-3), -5);
    EXPECT_EQ(Half.Scale(TBounds {-3, -1, 2, 2}), (TBounds {-5, -2, 3, 4}));
    EXPECT_EQ(FormFontHeightAt(11, 144, 96), 17);
    EXPECT_EQ(FormFontHeightAt(-11, 144, 96), -17);
}

TEST(ScreenScaling, ControlsThatMeetStillMeet)
{
    // Side by side and one above the other, at a scale where each width on
    // its own would round up.
    const TScreenScaling Scaling {16, 13};
    const TBounds Left = Scaling.Scale(TBounds {0, 0, 7, 7});
    const TBounds Right = Scaling.Scale(TBounds {7, 7, 7, 7});
    EXPECT_EQ(Left.Left + Left.Width, Right.Left);
    EXPECT_EQ(Left.Top + Left.Height, Right.Top);
    EXPECT_EQ(Right.Left + Right.Width, Scaling.Scale(14));
}

TEST(ScreenScaling, KeepsTheFontHeightsSign)
{
    // Positive: the cell height, which scales alike.
    const TScreenScaling Scaling {16, 13};
    EXPECT_EQ(Scaling.ScaleFontHeight(29, 120), 35);
    EXPECT_EQ(Scaling.ScaleFontHeight(-29, 120), -35);
}

} // namespace
