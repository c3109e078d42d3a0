// The UTF-8 reader at the edges of the Unicode Standard's table 3-7 of
// well-formed byte sequences, and the writer on the boundaries of each
// sequence length.

#include "age/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct TReadCase {
    std::string_view Bytes;
    bool WellFormed;
    char32_t Code;
    std::size_t Length;
};

const TReadCase ReadCases[] = {
    {"A", true, U'A', 1},
    {"\x7F", true, 0x7F, 1},
    {"\xC2\x80", true, 0x80, 2},
    {"\xC4\x9F", true, U'ğ', 2},
    {"\xDF\xBF", true, 0x7FF, 2},
    {"\xE0\xA0\x80", true, 0x800, 3},
    {"\xE2\x82\xAC", true, U'€', 3},
    {"\xED\x9F\xBF", true, 0xD7FF, 3},
    {"\xEE\x80\x80", true, 0xE000, 3},
    {"\xEF\xBF\xBF", true, 0xFFFF, 3},
    {"\xF0\x90\x80\x80", true, 0x10000, 4},
    {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
    // A sequence counts from its first byte: what follows is not read.
    {"\xC4\x9F\xFF", true, U'ğ', 2},
    // Overlong forms.
    {"\xC0\x80", false, 0, 1},
    {"\xC1\xBF", false, 0, 1},
    {"\xE0\x9F\xBF", false, 0, 1},
    {"\xF0\x8F\xBF\xBF", false, 0, 1},
    // Surrogates, and code points past U+10FFFF.
    {"\xED\xA0\x80", false, 0, 1},
    {"\xED\xBF\xBF", false, 0, 1},
    {"\xF4\x90\x80\x80", false, 0, 1},
    {"\xF5\x80\x80\x80", false, 0, 1},
    {"\xFF", false, 0, 1},
    // A continuation byte with no lead, a lead without its continuations.
    {"\x80", false, 0, 1},
    {"\xC4", false, 0, 1},
    {"\xC4\x41", false, 0, 1},
    {"\xE2\x82", false, 0, 1},
    {"\xF0\x9F\x98", false, 0, 1},
    // Code page 1254's ğ, read as UTF-8.
    {"\xF0\x61", false, 0, 1},
};

TEST(Utf8Test, ReadsWellFormedSequencesAndStepsPastTheRest)
{
    for (const TReadCase &Case : ReadCases) {
        SCOPED_TRACE(testing::PrintToString(std::string(Case.Bytes)));
        const TUtf8Character Character = Utf8CharacterAt(Case.Bytes, 0);
        EXPECT_EQ(Character.WellFormed, Case.WellFormed);
        EXPECT_EQ(Character.Length, Case.Length);
        if (Case.WellFormed) {
            EXPECT_EQ(Character.Code, Case.Code);
        }
    }
}

TEST(Utf8Test, ReadsFromTheGivenPlace)
{
    const std::string_view Text = "a\xC3\xA7\xE2\x82\xAC";
    EXPECT_EQ(Utf8CharacterAt(Text, 1).Code, U'ç');
    EXPECT_EQ(Utf8CharacterAt(Text, 3).Code, U'€');
    // Cut short by the text's end, not by the bytes that lie beyond it.
    EXPECT_FALSE(Utf8CharacterAt(Text.substr(0, 5), 3).WellFormed);
}

TEST(Utf8Test, WritesEachCodePointInItsShortestForm)
{
    struct TWriteCase {
        char32_t Code;
        std::string_view Bytes;
    };
    const TWriteCase WriteCases[] = {
        {0, std::string_view("\0", 1)},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'ı', "\xC4\xB1"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const TWriteCase &Case : WriteCases) {
        // After text already there, which stays as it was.
        std::string Text = "x";
        AppendUtf8(Text, Case.Code);
        std::string Expected = "x";
        Expected.append(Case.Bytes);
        EXPECT_EQ(Text, Expected) << "U+" << std::hex << static_cast<unsigned long>(Case.Code);
    }
}

} // namespace
