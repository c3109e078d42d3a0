#include "age/CodePage1254.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Characters and their code page 1254 bytes as the code page's chart gives
// them: the Turkish letters, the euro sign on the byte where the code page
// differs from Latin-1, and text that is the same in both.
struct TCharacterCase {
    std::string_view Utf8;
    std::string_view CodePage1254;
};

const TCharacterCase Characters[] = {
    {"ç", "\xE7"},
    {"Ç", "\xC7"},
    {"ğ", "\xF0"},
    {"Ğ", "\xD0"},
    {"ı", "\xFD"},
    {"I", "I"},
    {"İ", "\xDD"},
    {"i", "i"},
    {"ö", "\xF6"},
    {"Ö", "\xD6"},
    {"ş", "\xFE"},
    {"Ş", "\xDE"},
    {"ü", "\xFC"},
    {"Ü", "\xDC"},
    {"€", "\x80"},
    {"‰", "\x89"},
    {"ÿ", "\xFF"},
    {"", ""},
    {"Yaş\r35", "Ya\xFE\r35"},
};

TEST(CodePage1254, EncodesAndDecodesAsTheChartSays)
{
    for (const TCharacterCase &Case : Characters) {
        SCOPED_TRACE(Case.Utf8);
        EXPECT_EQ(Utf8ToCodePage1254(Case.Utf8), Case.CodePage1254);
        EXPECT_EQ(CodePage1254ToUtf8(Case.CodePage1254), Case.Utf8);
    }
}

// The byte values the code page leaves unassigned.
bool IsUnassigned(int Byte)
{
    return Byte == 0x81 || (Byte >= 0x8D && Byte <= 0x90) || Byte == 0x9D || Byte == 0x9E;
}

TEST(CodePage1254, EveryAssignedByteRoundTrips)
{
    std::string All;
    for (int Byte = 0; Byte < 256; ++Byte) {
        if (IsUnassigned(Byte))
            continue;
        const std::string One(1, static_cast<char>(Byte));
        const std::string Utf8 = CodePage1254ToUtf8(One);
        EXPECT_EQ(Utf8ToCodePage1254(Utf8), One) << "byte " << Byte;
        All += One;
    }
    // At once, too: the longest UTF-8 forms must fit beside one another.
    EXPECT_EQ(Utf8ToCodePage1254(CodePage1254ToUtf8(All)), All);
    const std::string Euros(100, '\x80');
    EXPECT_EQ(CodePage1254ToUtf8(Euros).size(), 300u);
}

TEST(CodePage1254, RefusesUnassignedBytes)
{
    for (int Byte = 0x80; Byte < 0xA0; ++Byte) {
        if (!IsUnassigned(Byte))
            continue;
        const std::string Text = std::string("Ya") + static_cast<char>(Byte);
        EXPECT_THROW(CodePage1254ToUtf8(Text), std::runtime_error) << "byte " << Byte;
    }
}

TEST(CodePage1254, RefusesCharactersItHasNoByteFor)
{
    // Latin letters of other languages, a letter of another script, and text
    // that is not UTF-8 at all (a lone continuation byte, a sequence cut
    // short at the end).
    for (std::string_view Utf8 : {"Ā", "ł", "Ж", "中", "a\x80", "Ya\xC5"})
        EXPECT_THROW(Utf8ToCodePage1254(Utf8), std::runtime_error) << Utf8;
}

} // namespace
