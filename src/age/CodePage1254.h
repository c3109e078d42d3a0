// The Windows Turkish code page 1254, in which the program holds its texts,
// one byte per character, and the Unicode forms in which they are written
// and shown. One table, the code page's chart, serves every conversion on
// every platform.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The character of each byte. Bytes 0x00 to 0x7F are ASCII and 0xA0 to 0xFF
// Latin-1 but for the six Turkish letters; 0x80 to 0x9F hold the euro sign,
// typographic quotes and dashes and a few letters. The bytes the code page
// leaves unassigned (0x81, 0x8D to 0x90, 0x9D, 0x9E) stand for U+FFFD, the
// replacement character: shown, they show that something is amiss.
extern const std::array<char16_t, 256> CodePage1254Characters;

inline constexpr char16_t UnassignedCharacter = u'\uFFFD';

// The code page 1254 bytes of Utf8, one byte per character. Throws
// std::runtime_error where Utf8 is not UTF-8 or holds a character the code
// page has no byte for.
std::string Utf8ToCodePage1254(std::string_view Utf8);

// Text, read as code page 1254, in UTF-8 and UTF-16. An unassigned byte reads
// as U+FFFD.
std::string CodePage1254ToUtf8(std::string_view Text);
std::u16string CodePage1254ToUtf16(std::string_view Text);
