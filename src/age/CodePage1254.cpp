#include "age/CodePage1254.h"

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

constexpr std::array<char16_t, 256> TheChart = Chart();

static_assert(TheChart[0xFD] == u'ı' && TheChart[0x49] == u'I' && TheChart[0xDD] == u'İ',
    "Turkish has a dotless small i and a dotted capital I beside ASCII's i and I");
static_assert(std::count(TheChart.begin(), TheChart.end(), UnassignedCharacter) == 7,
    "the code page leaves 0x81, 0x8D to 0x90, 0x9D and 0x9E unassigned");

// A code point in UTF-8 and in UTF-16: three UTF-8 bytes at most, as every
// character of the code page lies in the basic plane.
void AppendUtf8(std::string &Utf8, char16_t Character)
{
    if (Character < 0x80) {
        Utf8 += static_cast<char>(Character);
    } else if (Character < 0x800) {
        Utf8 += static_cast<char>(0xC0 | (Character >> 6));
        Utf8 += static_cast<char>(0x80 | (Character & 0x3F));
    } else {
        Utf8 += static_cast<char>(0xE0 | (Character >> 12));
        Utf8 += static_cast<char>(0x80 | ((Character >> 6) & 0x3F));
        Utf8 += static_cast<char>(0x80 | (Character & 0x3F));
    }
}

[[noreturn]] void RefuseUtf8()
{
    throw std::runtime_error("Text has no code page 1254 form");
}

// The next code point of Utf8 from At, which moves past it.
char32_t NextCodePoint(std::string_view Utf8, size_t &At)
{
    const auto Byte = [&](size_t Offset) { return static_cast<unsigned char>(Utf8[At + Offset]); };
    const unsigned char Lead = Byte(0);
    size_t Length = 1;
    char32_t Code = Lead;
    if (Lead >= 0x80) {
        if (Lead >= 0xC2 && Lead <= 0xDF)
            Length = 2, Code = Lead & 0x1F;
        else if (Lead >= 0xE0 && Lead <= 0xEF)
            Length = 3, Code = Lead & 0x0F;
        else if (Lead >= 0xF0 && Lead <= 0xF4)
            Length = 4, Code = Lead & 0x07;
        else
            RefuseUtf8();
        if (At + Length > Utf8.size())
            RefuseUtf8();
        for (size_t Offset = 1; Offset < Length; ++Offset) {
            if ((Byte(Offset) & 0xC0) != 0x80)
                RefuseUtf8();
            Code = (Code << 6) | (Byte(Offset) & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (Code < Smallest[Length] || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF)
            RefuseUtf8();
    }
    At += Length;
    return Code;
}

} // namespace

const std::array<char16_t, 256> CodePage1254Characters = TheChart;

std::string Utf8ToCodePage1254(std::string_view Utf8)
{
    std::string Text;
    Text.reserve(Utf8.size());
    for (size_t At = 0; At < Utf8.size();) {
        const char32_t Code = NextCodePoint(Utf8, At);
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
