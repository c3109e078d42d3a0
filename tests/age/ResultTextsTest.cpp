/*
 * Checks the Turkish result texts byte for byte in code page 1254. Expected texts are written here
 * in UTF-8 and turned into bytes by a small letter table, then compared with what the formatting
 * functions return. The guidance text is tested at the edges of its month bands, for its length
 * and for its line separators; the two age texts are tested with ordinary and extreme numbers.
 */
#include "age/ResultTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The code page 1254 bytes of the Turkish letters the texts use, as the
// code page's chart gives them: an oracle that does not go through the
// converter the program uses.
std::string Cp1254(std::string_view Utf8)
{
    struct TLetter {
        std::string_view Utf8;
        char Byte;
    };
    // A letter used in a new expected text must be added here, or the check on plain ASCII below
    // fails.
    static const TLetter Letters[] = {
        {"ç", '\xE7'},
        {"ö", '\xF6'},
        {"ü", '\xFC'},
        {"ğ", '\xF0'},
        {"ı", '\xFD'},
        {"İ", '\xDD'},
        {"ş", '\xFE'},
        {"Ş", '\xDE'},
    };
    std::string Bytes;
    while (!Utf8.empty()) {
        // Letters are matched as whole UTF-8 sequences: in "Yıl" the two bytes of "ı" become the
        // single byte FD, so four bytes turn into three.
        const auto Letter = std::find_if(std::begin(Letters), std::end(Letters),
            [&](const TLetter &Candidate) { return Utf8.starts_with(Candidate.Utf8); });
        if (Letter != std::end(Letters)) {
            Bytes += Letter->Byte;
            Utf8.remove_prefix(Letter->Utf8.size());
        } else {
            // This check does not stop the function. The byte is copied and removed all the same,
            // so the loop still comes to an end.
            EXPECT_LT(static_cast<unsigned char>(Utf8.front()), 0x80) << "letter missing from oracle";
            Bytes += Utf8.front();
            Utf8.remove_prefix(1);
        }
    }
    return Bytes;
}

// Follows the number directly, hence the two leading spaces. Each band begins with its own
// carriage return, so nothing is needed between the parts.
constexpr std::string_view LeadIn = "  Aylıksınız..ve du duruma göre : ";
constexpr std::string_view Band1 = "\rAnaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz";
// The space before the second carriage return is part of the text and counts in the length of 111.
constexpr std::string_view Band2 = "\rAna sınıflarına, \rAnaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz";
constexpr std::string_view Band3 = "\rVelisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir."
                                   "\rVelisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına"
                                   "\rKAYIT yaptırabilir";
constexpr std::string_view Band4 = "\rİlkokulların birinci sınıfına kayıt edilebilir.Ayrıca,"
                                   "\rvelinin vereceği dilekçe ile Anaokulu ve Ana sınıflarına"
                                   "\rKAYIT yaptırılabilir.";
constexpr std::string_view Band5 = "\rİlkokulların KESİN kayıt yaşındasınız.Fakat, ilkokula başlamaya hazır olmadığını"
                                   "\r belgeleyen sağlık raporu ile okul öncesi eğitime yönlendirebilir"
                                   "\rveya kayıtlarını bir yıl erteleyebilir.";

std::string Guided(std::string_view Number, std::string_view BandLines)
{
    return Cp1254(std::string(Number) + std::string(LeadIn) + std::string(BandLines));
}

struct TGuidanceCase {
    int32_t TotalMonths;
    std::string Expected;
};

TEST(GuidanceText, ChoosesTheBandByWholeMonths)
{
    // Both sides of each limit are listed: bands start at 36, 48, 60, 67 and 69 months, and from
    // 72 on the short text without guidance is used. The smallest int32_t is written as a
    // subtraction because 2147483648 does not fit an int.
    const TGuidanceCase Cases[] = {
        {-2147483647 - 1, ""},
        {-1, ""},
        {0, ""},
        {35, ""},
        {36, Guided("36", Band1)},
        {47, Guided("47", Band1)},
        {48, Guided("48", Band2)},
        {59, Guided("59", Band2)},
        {60, Guided("60", Band3)},
        {66, Guided("66", Band3)},
        {67, Guided("67", Band4)},
        {68, Guided("68", Band4)},
        {69, Guided("69", Band5)},
        {70, Guided("70", Band5)},
        {71, Guided("71", Band5)},
        {72, Cp1254("72  Aylıksınız..")},
        {73, Cp1254("73  Aylıksınız..")},
        {1200, Cp1254("1200  Aylıksınız..")},
        {2147483647, Cp1254("2147483647  Aylıksınız..")},
    };
    for (const TGuidanceCase &Case : Cases)
        EXPECT_EQ(FormatGuidanceText(Case.TotalMonths), Case.Expected) << Case.TotalMonths;
}

TEST(GuidanceText, BandsHaveTheirDocumentedLengths)
{
    // Lengths count code page bytes, one per letter. For 36 months that is 2 digits, 34 for the
    // lead-in and 57 for the band, 93 in all.
    EXPECT_EQ(FormatGuidanceText(36).size(), 93u);
    EXPECT_EQ(FormatGuidanceText(48).size(), 111u);
    EXPECT_EQ(FormatGuidanceText(60).size(), 186u);
    EXPECT_EQ(FormatGuidanceText(68).size(), 170u);
    EXPECT_EQ(FormatGuidanceText(70).size(), 223u);
    EXPECT_EQ(FormatGuidanceText(73).size(), 16u);
}

TEST(GuidanceText, LinesAreSeparatedByCarriageReturnsOnly)
{
    // Starts at 36 because the text is empty below that, and back() must not be called on an empty
    // string.
    for (int32_t Months = 36; Months <= 80; ++Months) {
        const std::string Text = FormatGuidanceText(Months);
        EXPECT_EQ(Text.find('\n'), std::string::npos) << Months;
        EXPECT_NE(Text.back(), '\r') << Months;
    }
}

TEST(AgeText, JoinsTheNumbersAndWords)
{
    // The fourth number, the total of months, does not appear in the text. Two spaces stand before
    // "Gün", and they count in the 27 bytes expected below.
    EXPECT_EQ(FormatAgeText({7, 3, 12, 87}), Cp1254("7 Yıl 3 Ay 12  Gün Yaşadınız"));
    EXPECT_EQ(FormatAgeText({0, 0, 0, 0}).size(), 27u);
    EXPECT_EQ(FormatAgeText({25, 11, 30, 311}), Cp1254("25 Yıl 11 Ay 30  Gün Yaşadınız"));
    EXPECT_EQ(
        FormatAgeText({-1, 2147483647, -2147483647 - 1, 0}), Cp1254("-1 Yıl 2147483647 Ay -2147483648  Gün Yaşadınız"));
}

TEST(YearOfAgeText, IsTheCompletedYearsPlusOne)
{
    // Nine completed years mean the tenth year of life. Negative counts are not clamped: -5 gives
    // -4.
    EXPECT_EQ(FormatYearOfAgeText(0), Cp1254("1 YAŞINDASINIZ.."));
    EXPECT_EQ(FormatYearOfAgeText(9), Cp1254("10 YAŞINDASINIZ.."));
    EXPECT_EQ(FormatYearOfAgeText(41), Cp1254("42 YAŞINDASINIZ.."));
    EXPECT_EQ(FormatYearOfAgeText(-5), Cp1254("-4 YAŞINDASINIZ.."));
    // The year of life after the largest count is counted on, not wrapped.
    EXPECT_EQ(FormatYearOfAgeText(2147483647), Cp1254("2147483648 YAŞINDASINIZ.."));
}

} // namespace
