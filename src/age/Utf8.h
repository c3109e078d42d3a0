#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One character of UTF-8 text: its code point and its length in bytes.
// Where the bytes start no well-formed sequence (the Unicode Standard,
// table 3-7: no overlong form, no surrogate, nothing past U+10FFFF, no
// sequence cut short), the first byte stands alone: no code point, a
// length of 1, so that a reader can step past it.
struct TUtf8Character {
    char32_t Code;
    std::size_t Length;
    bool WellFormed;
};

// The character of Text that starts at At, which must lie inside Text.
TUtf8Character Utf8CharacterAt(std::string_view Text, std::size_t At);

// Appends Code, a Unicode scalar value, in UTF-8.
void AppendUtf8(std::string &Text, char32_t Code);
