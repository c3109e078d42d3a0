// The font faces the form's layout was measured with.
#pragma once

#include <QString>

// The family to request where the form names Name. The layout was measured
// with DejaVu Sans for "MS Sans Serif" (at 11 pixels, the layout's 13-pixel
// text height) and with Liberation Serif for "Times New Roman" (the result
// lines of 33, 16 and 43 pixels); where no installed family has the name the
// form gives, the measured face is requested by its own name.
//
// Left to fontconfig, "MS Sans Serif" would follow the desktop's preferred
// sans-serif face (Noto Sans on many desktops), whose other line height
// would rescale the whole window. "Times New Roman" would come to Liberation
// Serif through fontconfig's metric aliases, but only after Qt has built a
// fallback list for a name that no installed face has, a sort of every
// installed font; the same goes for a font substitution, which Qt resolves
// by building fallback lists for both names. A name whose measured face is
// not installed either is asked for as it is.
//
// The measured faces are those of the packages the program depends on
// (fonts-dejavu-core; fonts-liberation2, which is Liberation 2). Another
// package may install faces of the same family and style names: Debian 12's
// fonts-liberation has Liberation 1, whose glyphs differ, and which Wine and
// many browsers bring. Qt's font database keeps one face of each family,
// foundry and style, whichever fontconfig lists last, so the window could be
// drawn with the other package's glyphs. Where another face of a measured
// family is installed, the first call, made before Qt's font database is
// filled, gives fontconfig the faces of the family's own folder again as
// application fonts under a family name no other package has, "Liberation
// Serif (packaged)", and that family is asked for. They come from
// fontconfig's list of fonts, with no font file read, and Qt lists them with
// the others; alone, the family's own name gives its package's faces and
// nothing is added. The choice is made once, at the first call: the program
// adds and removes no fonts while it runs.
QString MeasuredFontFace(const QString &Name);
