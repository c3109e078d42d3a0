// High-DPI scaling above 96 DPI is left to the forms. They scale themselves by
// the rule of their form descriptions (TForm): fonts in whole pixels, a layout
// scaled by the measured text height, and one-pixel lines. Qt's high-DPI
// scaling would otherwise scale every window as a whole, by a device pixel
// ratio of logical DPI over 96, fractions included, and show the forms a
// logical DPI of 96.
#pragma once

// Call before the QApplication is constructed: turns Qt's high-DPI scaling
// off, so that the forms see the screen's logical DPI as it is. A user who has
// turned that scaling on or tuned it through Qt's environment variables keeps
// it; a scale factor given to Qt (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS)
// still applies, on top of the forms' rule. A Wayland compositor's output
// scale is not Qt's scaling: windows are drawn at that scale either way.
void LeaveScreenScalingToForms();
