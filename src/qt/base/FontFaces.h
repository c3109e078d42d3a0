// The faces the window's layout was measured with.
#pragma once

#include <QString>

// The face to ask for where the window names Name. The layout was measured
// with DejaVu Sans for "MS Sans Serif" (at 11 pixels, the layout's 13-pixel
// text height) and with Liberation Serif for "Times New Roman" (the result
// lines of 33, 16 and 43 pixels); where no face has the name the window
// gives, the measured face is asked for by its own name.
//
// Left to fontconfig, "MS Sans Serif" would follow the desktop's preferred
// sans-serif face (Noto Sans on many desktops), whose other line height
// would rescale the whole window. "Times New Roman" would come to Liberation
// Serif through fontconfig's metric aliases, but only after Qt has built a
// fallback list for a name that no installed face has, a sort of every
// installed font; the same goes for a font substitution, which Qt resolves
// by building fallback lists for both names. A name whose measured face is
// not installed either is asked for as it is.
QString MeasuredFontFace(const QString &Name);
