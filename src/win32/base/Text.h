// The program's texts as the W functions take them: UTF-16, from UTF-8 (the
// form's and the button's captions, titles) or from code page 1254 (the
// labels' texts, the messages), and back to UTF-8.
#pragma once

#include <string>
#include <string_view>

std::wstring WideText(std::string_view Utf8);
std::wstring WideTextFromCodePage1254(std::string_view Text);
std::string Utf8Text(std::wstring_view Wide);
