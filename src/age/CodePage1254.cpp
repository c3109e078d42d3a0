#include "age/CodePage1254.h"

#include "age/Utf8.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::array<char16_t, 256> Chart()
{
    std::array<char16_t, 256> Characters {};
    // ASCII and Latin-1 first; the code page departs from them in the rows
    // 0x80 and 0x90 and in six places of the Latin-1 half.
    for (size_t Byte = 0; Byte < Characters.size(); ++Byte)
        Characters[Byte] = static_cast<char16_t>(Byte);
    constexpr char16_t Rows80And90[32] = {
        u'\u20AC', UnassignedCharacter, u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 80-87
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', UnassignedCharacter, UnassignedCharacter,
        UnassignedCharacter,                                                                              // 88-8F
        UnassignedCharacter, u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 90-97
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', UnassignedCharacter, UnassignedCharacter,
        u'\u0178', // 98-9F
    };
    for (size_t At = 0; At < 32; ++At)
        Characters[0x80 + At] = Rows80And90[At];
    Characters[0xD0] = u'\u011E'; // Ğ
    Characters[0xDD] = u'\u0130'; // İ
    Characters[0xDE] = u'\u015E'; // Ş
    Characters[0xF0] = u'\u011F'; // ğ
    Characters[0xFD] = u'\u0131'; // ı
    Characters[0xFE] = u'\u015F'; // ş
    return Characters;
}

[[noreturn]] void RefuseUtf8()
{
    throw std::runtime_error("Text has no code page 1254 form");
}

} // namespace

// A constant expression, so that the chart is checked as it is compiled.
constexpr std::array<char16_t, 256> CodePage1254Characters = Chart();

static_assert(CodePage1254Characters[0xFD] == u'ı' && CodePage1254Characters[0x49] == u'I'
        && CodePage1254Characters[0xDD] == u'İ',
    "Turkish has a dotless small i and a dotted capital I beside ASCII's i and I");
static_assert(std::count(CodePage1254Characters.begin(), CodePage1254Characters.end(), UnassignedCharacter) == 7,
    "the code page leaves 0x81, 0x8D to 0x90, 0x9D and 0x9E unassigned");

std::string Utf8ToCodePage1254(std::string_view Utf8)
{
    std::string Text;
    Text.reserve(Utf8.size());
    for (size_t At = 0; At < Utf8.size();) {
        const TUtf8Character Character = Utf8CharacterAt(Utf8, At);
        if (!Character.WellFormed)
            RefuseUtf8();
        At += Character.Length;
        const char32_t Code = Character.Code;
        // U+FFFD stands for the unassigned bytes, and none of them is its
        // byte.
        const auto Found = Code == UnassignedCharacter
            ? CodePage1254Characters.end()
            : std::find(CodePage1254Characters.begin(), CodePage1254Characters.end(), Code);
        if (Found == CodePage1254Characters.end())
            RefuseUtf8();
        Text += static_cast<char>(Found - CodePage1254Characters.begin());
    }
    return Text;
}

std::string CodePage1254ToUtf8(std::string_view Text)
{
    std::string Utf8;
    Utf8.reserve(Text.size());
    for (const char Byte : Text)
        AppendUtf8(Utf8, CodePage1254Characters[static_cast<unsigned char>(Byte)]);
    return Utf8;
}

std::u16string CodePage1254ToUtf16(std::string_view Text)
{
    std::u16string Utf16(Text.size(), u'\0');
    std::transform(Text.begin(), Text.end(), Utf16.begin(),
        [](char Byte) { return CodePage1254Characters[static_cast<unsigned char>(Byte)]; });
    return Utf16;
}
