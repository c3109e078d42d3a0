#include "shared/ScreenScaling.h"

#include <cmath>

namespace {

int Rounded(double Value)
{
    return static_cast<int>(std::lround(Value));
}

int PointsOf(int Pixels, int PixelsPerInch)
{
    return Rounded(Pixels * 72.0 / PixelsPerInch);
}

int PixelsOf(int Points, int PixelsPerInch)
{
    return Rounded(Points * PixelsPerInch / 72.0);
}

} // namespace

int FormFontHeightAt(int Height, int PixelsPerInch, int DesignPixelsPerInch)
{
    return Rounded(static_cast<double>(Height) * PixelsPerInch / DesignPixelsPerInch);
}

int TScreenScaling::Scale(int Value) const
{
    return Rounded(static_cast<double>(Value) * Multiplier / Divisor);
}

TBounds TScreenScaling::Scale(const TBounds &Bounds) const
{
    const int Left = Scale(Bounds.Left);
    const int Top = Scale(Bounds.Top);
    const int Right = Scale(Bounds.Left + Bounds.Width);
    const int Bottom = Scale(Bounds.Top + Bounds.Height);
    return {Left, Top, Right - Left, Bottom - Top};
}

int TScreenScaling::ScaleFontHeight(int Height, int PixelsPerInch) const
{
    const int Sign = Height < 0 ? -1 : 1;
    return Sign * PixelsOf(Scale(PointsOf(Sign * Height, PixelsPerInch)), PixelsPerInch);
}
