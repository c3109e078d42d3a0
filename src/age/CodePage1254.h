// The Windows Turkish code page 1254, in which the program holds its texts,
// one byte per character, and UTF-8, in which they are written and in which
// the rest of the system reads them.
#pragma once

#include <string>
#include <string_view>

// The code page 1254 bytes of Utf8, one byte per character. Throws
// std::runtime_error when the system has no converter or a character has no
// byte in the code page.
std::string Utf8ToCodePage1254(std::string_view Utf8);

// The UTF-8 form of Text read as code page 1254. Throws std::runtime_error
// when the system has no converter or Text holds one of the byte values the
// code page leaves unassigned (0x81, 0x8D to 0x90, 0x9D and 0x9E).
std::string CodePage1254ToUtf8(std::string_view Text);
