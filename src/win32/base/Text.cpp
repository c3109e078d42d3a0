#include "win32/base/Text.h"

#include "age/CodePage1254.h"

#include <windows.h>

std::wstring WideText(std::string_view Utf8)
{
    if (Utf8.empty())
        return {};
    const int Size = static_cast<int>(Utf8.size());
    // Bytes that are not UTF-8 become U+FFFD, as everywhere in Windows.
    const int Length = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, nullptr, 0);
    std::wstring Result(static_cast<size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), Size, Result.data(), Length);
    return Result;
}

std::wstring WideTextFromCodePage1254(std::string_view Text)
{
    // The program's one table, the same on every platform, rather than the
    // system's code page 1254, which a Windows without it lacks.
    const std::u16string Utf16 = CodePage1254ToUtf16(Text);
    return std::wstring(Utf16.begin(), Utf16.end());
}

std::string Utf8Text(std::wstring_view Wide)
{
    if (Wide.empty())
        return {};
    const int Size = static_cast<int>(Wide.size());
    const int Length = WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, nullptr, 0, nullptr, nullptr);
    std::string Result(static_cast<size_t>(Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Wide.data(), Size, Result.data(), Length, nullptr, nullptr);
    return Result;
}
