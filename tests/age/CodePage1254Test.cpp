// Code page 1254 on all 256 bytes: against the code page's chart for the
// letters the program's texts use, against the system's own converter
// where there is one, and in both directions.

#include "age/CodePage1254.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#if defined(__linux__)
#include <iconv.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace {

// Characters and their code page 1254 bytes as the code page's chart gives
// them: the Turkish letters, the euro sign and the per mille sign on bytes
// where the code page differs from Latin-1, and text that is the same in
// both.
struct TCharacterCase {
    std::string_view Utf8;
    std::u16string_view Utf16;
    std::string_view CodePage1254;
};

const TCharacterCase Characters[] = {
    {"ç", u"\u00E7", "\xE7"},
    {"Ç", u"\u00C7", "\xC7"},
    {"ğ", u"\u011F", "\xF0"},
    {"Ğ", u"\u011E", "\xD0"},
    {"ı", u"\u0131", "\xFD"},
    {"I", u"I", "I"},
    {"İ", u"\u0130", "\xDD"},
    {"i", u"i", "i"},
    {"ö", u"\u00F6", "\xF6"},
    {"Ö", u"\u00D6", "\xD6"},
    {"ş", u"\u015F", "\xFE"},
    {"Ş", u"\u015E", "\xDE"},
    {"ü", u"\u00FC", "\xFC"},
    {"Ü", u"\u00DC", "\xDC"},
    {"€", u"\u20AC", "\x80"},
    {"‰", u"\u2030", "\x89"},
    {"ÿ", u"\u00FF", "\xFF"},
    {"", u"", ""},
    {"Yaş\r35", u"Ya\u015F\r35", "Ya\xFE\r35"},
};

TEST(CodePage1254, EncodesAndDecodesAsTheChartSays)
{
    for (const TCharacterCase &Case : Characters) {
        SCOPED_TRACE(Case.Utf8);
        EXPECT_EQ(Utf8ToCodePage1254(Case.Utf8), Case.CodePage1254);
        EXPECT_EQ(CodePage1254ToUtf8(Case.CodePage1254), Case.Utf8);
        EXPECT_EQ(CodePage1254ToUtf16(Case.CodePage1254), Case.Utf16);
    }
}

// The bytes the code page leaves unassigned, as its chart shows them.
bool IsUnassigned(int Byte)
{
    return Byte == 0x81 || (Byte >= 0x8D && Byte <= 0x90) || Byte == 0x9D || Byte == 0x9E;
}

std::string ByteText(int Byte)
{
    return std::string(1, static_cast<char>(Byte));
}

TEST(CodePage1254, EveryAssignedByteRoundTrips)
{
    std::string All;
    for (int Byte = 0; Byte < 256; ++Byte) {
        if (IsUnassigned(Byte))
            continue;
        SCOPED_TRACE(Byte);
        const std::string One = ByteText(Byte);
        const char16_t Character = CodePage1254Characters[static_cast<size_t>(Byte)];
        EXPECT_NE(Character, UnassignedCharacter);
        EXPECT_EQ(CodePage1254ToUtf16(One), std::u16string(1, Character));
        EXPECT_EQ(Utf8ToCodePage1254(CodePage1254ToUtf8(One)), One);
        All += One;
    }
    // At once, too: the longest UTF-8 forms must fit beside one another.
    EXPECT_EQ(Utf8ToCodePage1254(CodePage1254ToUtf8(All)), All);
    EXPECT_EQ(CodePage1254ToUtf16(All).size(), All.size());
    const std::string Euros(100, '\x80');
    EXPECT_EQ(CodePage1254ToUtf8(Euros).size(), 300u);
}

TEST(CodePage1254, UnassignedBytesReadAsTheReplacementCharacter)
{
    for (int Byte = 0; Byte < 256; ++Byte) {
        if (!IsUnassigned(Byte))
            continue;
        SCOPED_TRACE(Byte);
        EXPECT_EQ(CodePage1254Characters[static_cast<size_t>(Byte)], UnassignedCharacter);
        const std::string Text = "Ya" + ByteText(Byte) + "!";
        EXPECT_EQ(CodePage1254ToUtf16(Text), u"Ya\uFFFD!");
        EXPECT_EQ(CodePage1254ToUtf8(Text), "Ya\xEF\xBF\xBD!");
        // And there is no way back: none of them is U+FFFD's byte.
        EXPECT_THROW(Utf8ToCodePage1254(CodePage1254ToUtf8(Text)), std::runtime_error);
    }
}

TEST(CodePage1254, RefusesCharactersItHasNoByteFor)
{
    // Latin letters of other languages, letters of other scripts, a
    // character beyond the basic plane, the replacement character, and text
    // that is not UTF-8 at all (a lone continuation byte, a sequence cut
    // short at the end, an overlong form, a surrogate, a code point past
    // U+10FFFF, a byte that starts nothing).
    for (std::string_view Utf8 : {"Ā", "ł", "Ș", "Ж", "中", "😀", "\xEF\xBF\xBD", "a\x80", "Ya\xC5", "\xC0\xAF",
             "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_THROW(Utf8ToCodePage1254(Utf8), std::runtime_error) << Utf8;
}

// The system's own converter for one byte: the character, or none where it
// refuses the byte.
#if defined(__linux__)
constexpr bool SystemHasAConverter = true;

std::optional<char16_t> SystemCharacter(int Byte)
{
    static const iconv_t Converter = iconv_open("UTF-16LE", "CP1254");
    if (Converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv has no CP1254");
    char In = static_cast<char>(Byte);
    unsigned char Out[4] = {};
    char *InAt = &In;
    char *OutAt = reinterpret_cast<char *>(Out);
    size_t InLeft = 1;
    size_t OutLeft = sizeof Out;
    iconv(Converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(Converter, &InAt, &InLeft, &OutAt, &OutLeft) == static_cast<size_t>(-1) || OutLeft != 2)
        return std::nullopt;
    return static_cast<char16_t>(Out[0] | (Out[1] << 8));
}
#elif defined(_WIN32)
constexpr bool SystemHasAConverter = true;

std::optional<char16_t> SystemCharacter(int Byte)
{
    const char In = static_cast<char>(Byte);
    wchar_t Out[2] = {};
    if (MultiByteToWideChar(1254, MB_ERR_INVALID_CHARS, &In, 1, Out, 2) != 1)
        return std::nullopt;
    return static_cast<char16_t>(Out[0]);
}
#else
constexpr bool SystemHasAConverter = false;

std::optional<char16_t> SystemCharacter(int)
{
    return std::nullopt;
}
#endif

TEST(CodePage1254, AgreesWithTheSystemsConverter)
{
    if (!SystemHasAConverter)
        GTEST_SKIP() << "no converter of the system's to compare with";
    for (int Byte = 0; Byte < 256; ++Byte) {
        SCOPED_TRACE(Byte);
        const std::optional<char16_t> System = SystemCharacter(Byte);
        if (!IsUnassigned(Byte)) {
            ASSERT_TRUE(System.has_value());
            EXPECT_EQ(static_cast<int>(CodePage1254Characters[static_cast<size_t>(Byte)]), static_cast<int>(*System));
        }
#if defined(__linux__)
        // glibc leaves the unassigned bytes unassigned; Windows gives some
        // of them C1 controls, which the comparison passes over.
        else {
            EXPECT_FALSE(System.has_value()) << "glibc gives U+" << std::hex << static_cast<int>(*System);
        }
#endif
    }
}

} // namespace
