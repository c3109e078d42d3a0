// The faces the window's layout was measured with.
#pragma once

#include <QString>

// The face to ask for where the window names Name. "MS Sans Serif", where it
// is not installed, is DejaVu Sans, which at 11 pixels measures the layout's
// 13-pixel text height. Left to fontconfig, the name would follow the
// desktop's preferred sans-serif face (Noto Sans on many desktops), whose
// other line height would rescale the whole window. Every other name is
// asked for as it is: fontconfig's own metric aliases already map "Times
// New Roman" to the metric-compatible Liberation Serif, whatever face the
// desktop prefers.
//
// The measured face is named directly rather than set up as a font
// substitution: Qt resolves a substituted name by building fontconfig
// fallback lists for both names, each a sort of every installed font.
QString MeasuredFontFace(const QString &Name);
