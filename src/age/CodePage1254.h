// Conversion of the program's UTF-8 source texts into the Windows Turkish
// code page 1254, in which the result texts are held.
#pragma once

#include <string>
#include <string_view>

// The code page 1254 bytes of Utf8, one byte per character. Throws
// std::runtime_error when the system has no converter or a character has no
// byte in the code page.
std::string Utf8ToCodePage1254(std::string_view Utf8);
