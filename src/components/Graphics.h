// Colours and fonts as a form description gives them, the same on every
// platform; each platform converts them to its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;

    friend bool operator==(const TColor &, const TColor &) = default;
};

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    friend bool operator==(const TFontStyles &, const TFontStyles &) = default;
};

// A font's charset is its Windows value (LOGFONT's lfCharSet: 0 ANSI, 162
// Turkish, as a form description stores it): the glyphs a face must have for
// the text. Qt's fonts are Unicode and need none of them.
inline constexpr uint8_t DefaultCharset = 1;

struct TFont {
    // The typeface name, in UTF-8.
    std::string Name = "MS Sans Serif";
    // Negative: the character height in pixels, the em without the internal
    // leading, as a form description stores it (-11 is 8 points at 96 DPI).
    // Positive: the cell height, internal leading included.
    int Height = -11;
    TFontStyles Style;
    uint8_t Charset = DefaultCharset;
    // None: the system's window text colour.
    std::optional<TColor> Color;

    friend bool operator==(const TFont &, const TFont &) = default;
};
