// The program holds its Turkish texts in code page 1254, one byte per
// character; the widgets want Unicode.
#pragma once

#include <QString>

#include <string_view>

// The Unicode form of Text, read as code page 1254 (age/CodePage1254.h).
QString TextFromCodePage1254(std::string_view Text);
