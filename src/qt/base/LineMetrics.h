// The height of a line of text, by the form's own rule rather than Qt's.
//
// The layout was designed with lines of 33, 16 and 43 pixels for the result
// lines' Liberation Serif at 29, 13 and 37 pixels, and a text height of 13 for
// DejaVu Sans at 11. Qt's QFontMetrics does not keep its metrics from one
// release to the next: Qt 6.4 counts the face's line gap as leading, Qt 6.8
// reports no leading for the same face, which makes those lines 32, 15 and 41.
// So the form measures its lines here, from the font file itself:
//
//   Ascent, descent and line gap are read from the face's horizontal header
//   ("hhea"), scaled to the pixel size in 1/64 pixel as the font
//   rasteriser scales them, and each is then rounded to the nearest whole
//   pixel, halves up. The width of a space is its advance in the face's
//   horizontal metrics ("hmtx"), scaled and rounded the same way.
//
// Example, Liberation Serif (2048 units to the em; ascender 1825, descender
// 443, line gap 87, space 512) at 13 pixels:
//   ascent   1825 * 13 / 2048 = 11.58 -> 12
//   descent   443 * 13 / 2048 =  2.81 ->  3
//   leading    87 * 13 / 2048 =  0.55 ->  1
//   space     512 * 13 / 2048 =  3.25 ->  3
//   TextHeight() 15, LineSpacing() 16.
// Rounding the sum instead (14.94 -> 15) would lose the designed pixel.
//
// The face's tables are the same at every size, so each face is read once
// and the other sizes are worked out from it: measuring the window's three
// result lines loads one font engine, not three.
#pragma once

class QFont;

struct TLineMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Leading = 0;
    int BlankWidth = 0;

    // Ascent plus descent: from the top of the highest glyph the font allows
    // to the bottom of the lowest.
    int TextHeight() const { return Ascent + Descent; }
    // From one line's top to the next line's top: the line spacing.
    int LineSpacing() const { return TextHeight() + Leading; }
};

// A font without those tables (a bitmap font, say) is measured by Qt's own
// figures, rounded the same way.
TLineMetrics MeasureLine(const QFont &Font);
