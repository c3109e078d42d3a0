// How a form scales to a DPI other than the one its layout was designed at.
// The form description gives the layout in pixels at PixelsPerInch (96), where
// the form's font measured TextHeight (13) pixels. At P DPI:
//
//   1. the form's font takes the height Height * P / 96, rounded (-11
//      becomes -14 at 120);
//   2. a line of that font is measured on the screen: its text height T;
//   3. where T is not TextHeight, every control follows T / TextHeight: its
//      edges each x * T / 13, rounded, its font size in points likewise; the
//      client area too (483 x 215 becomes 594 x 265 for T = 16).
//
// Each platform measures the font and moves its controls; the arithmetic is
// this.
//
//   const TScreenScaling Scaling {16, 13};
//   Scaling.Scale(483);                           // 594
//   Scaling.Scale(TBounds {320, 16, 153, 34});    // {394, 20, 188, 42}
//   Scaling.ScaleFontHeight(-29, 120);            // -35: 17 points become 21
#pragma once

struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TBounds &, const TBounds &) = default;
};

// The form's font height at PixelsPerInch, for a layout designed at
// DesignPixelsPerInch: Height * PixelsPerInch / DesignPixelsPerInch, rounded
// half away from zero.
int FormFontHeightAt(int Height, int PixelsPerInch, int DesignPixelsPerInch);

struct TScreenScaling {
    // The measured text height over the stored one; 1/1 scales nothing.
    int Multiplier = 1;
    int Divisor = 1;

    bool Scales() const { return Multiplier != Divisor; }

    // Value * Multiplier / Divisor, rounded half away from zero.
    int Scale(int Value) const;
    // The edges scaled, the width and height their differences, so that
    // controls that meet still meet.
    TBounds Scale(const TBounds &Bounds) const;
    // A font height in pixels (negative for the character height) at
    // PixelsPerInch, scaled in whole points, as font sizes are set in points.
    int ScaleFontHeight(int Height, int PixelsPerInch) const;
};
