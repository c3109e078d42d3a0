#include "age/ResultTexts.h"

#include "age/CodePage1254.h"

#include <array>
#include <charconv>
#include <span>
#include <string_view>

namespace {

// The program's own words, written here in UTF-8 and turned into code page
// 1254 once, on first use.
constexpr std::string_view YearWord = " Yıl ";
constexpr std::string_view MonthWord = " Ay ";
constexpr std::string_view DaysLivedWords = "  Gün Yaşadınız";
constexpr std::string_view YearOfAgeWords = " YAŞINDASINIZ..";
constexpr std::string_view GuidanceLeadIn = "  Aylıksınız..ve du duruma göre : ";
constexpr std::string_view MonthsOldWords = "  Aylıksınız..";

constexpr char LineSeparator = '\r';

constexpr std::string_view KindergartenLines[] = {
    "Anaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz",
};
constexpr std::string_view PreSchoolLines[] = {
    "Ana sınıflarına, ",
    "Anaokulu ve uygulama sınıflarına KAYIT yaptırabilirsiniz",
};
constexpr std::string_view EarlyEnrolmentLines[] = {
    "Velisinin yazılı isteği bulunanlar da ilkokul birinci sınıfa kaydedilir.",
    "Velisinin yazılı isteği yoksa Anaokulu ve Ana sınıflarına",
    "KAYIT yaptırabilir",
};
constexpr std::string_view EnrolmentOrPetitionLines[] = {
    "İlkokulların birinci sınıfına kayıt edilebilir.Ayrıca,",
    "velinin vereceği dilekçe ile Anaokulu ve Ana sınıflarına",
    "KAYIT yaptırılabilir.",
};
constexpr std::string_view DefiniteEnrolmentLines[] = {
    "İlkokulların KESİN kayıt yaşındasınız.Fakat, ilkokula başlamaya hazır olmadığını",
    " belgeleyen sağlık raporu ile okul öncesi eğitime yönlendirebilir",
    "veya kayıtlarını bir yıl erteleyebilir.",
};

// A range of whole months, bounds included, that shares one guidance text.
struct TGuidanceBand {
    int32_t FirstMonth;
    int32_t LastMonth;
    std::span<const std::string_view> Lines;
};

// 67, 69 and 72 months join the band that follows the enrolment rule the
// texts describe, so that no age from 36 months on is left without guidance.
constexpr TGuidanceBand GuidanceBands[] = {
    {36, 47, KindergartenLines},
    {48, 59, PreSchoolLines},
    {60, 66, EarlyEnrolmentLines},
    {67, 68, EnrolmentOrPetitionLines},
    {69, 71, DefiniteEnrolmentLines},
};
constexpr int32_t FirstGuidedMonth = 36;
constexpr int32_t MonthsOnlyFrom = 72;
constexpr size_t GuidanceBandCount = std::size(GuidanceBands);

// The lookup below relies on the bands following one another without a gap
// from the first guided month up to where only the months are shown.
constexpr bool BandsAreContiguous()
{
    int32_t Next = FirstGuidedMonth;
    for (const TGuidanceBand &Band : GuidanceBands) {
        if (Band.FirstMonth != Next || Band.LastMonth < Band.FirstMonth)
            return false;
        Next = Band.LastMonth + 1;
    }
    return Next == MonthsOnlyFrom;
}
static_assert(BandsAreContiguous());

// Everything that follows the number in each text, in code page 1254.
struct TTextTails {
    std::string Year;
    std::string Month;
    std::string DaysLived;
    std::string YearOfAge;
    std::string MonthsOld;
    std::array<std::string, GuidanceBandCount> Guidance;
};

std::string GuidanceTail(const TGuidanceBand &Band)
{
    std::string Utf8(GuidanceLeadIn);
    for (std::string_view Line : Band.Lines) {
        Utf8 += LineSeparator;
        Utf8 += Line;
    }
    return Utf8ToCodePage1254(Utf8);
}

TTextTails ConvertTails()
{
    TTextTails Tails {
        Utf8ToCodePage1254(YearWord),
        Utf8ToCodePage1254(MonthWord),
        Utf8ToCodePage1254(DaysLivedWords),
        Utf8ToCodePage1254(YearOfAgeWords),
        Utf8ToCodePage1254(MonthsOldWords),
        {},
    };
    for (size_t Band = 0; Band < GuidanceBandCount; ++Band)
        Tails.Guidance[Band] = GuidanceTail(GuidanceBands[Band]);
    return Tails;
}

const TTextTails &Tails()
{
    static const TTextTails Converted = ConvertTails();
    return Converted;
}

// Appends the plain decimal form of Number: no leading zeros, no grouping,
// a minus sign when negative.
void AppendDecimal(std::string &Text, int64_t Number)
{
    char Digits[24];
    const auto [End, Error] = std::to_chars(std::begin(Digits), std::end(Digits), Number);
    (void)Error; // 24 characters hold every 64-bit number
    Text.append(Digits, End);
}

} // namespace

std::string FormatAgeText(const TAgeBreakdown &Age)
{
    const TTextTails &Words = Tails();
    std::string Text;
    Text.reserve(64);
    AppendDecimal(Text, Age.Years);
    Text += Words.Year;
    AppendDecimal(Text, Age.Months);
    Text += Words.Month;
    AppendDecimal(Text, Age.Days);
    Text += Words.DaysLived;
    return Text;
}

std::string FormatYearOfAgeText(int32_t Years)
{
    // Counted in 64 bits: the year of life after 2147483647 completed years
    // is 2147483648, not a wrapped negative number.
    std::string Text;
    AppendDecimal(Text, int64_t {Years} + 1);
    Text += Tails().YearOfAge;
    return Text;
}

std::string FormatGuidanceText(int32_t TotalMonths)
{
    if (TotalMonths < FirstGuidedMonth)
        return {};
    std::string Text;
    AppendDecimal(Text, TotalMonths);
    if (TotalMonths >= MonthsOnlyFrom) {
        Text += Tails().MonthsOld;
        return Text;
    }
    for (size_t Band = 0; Band < GuidanceBandCount; ++Band) {
        if (TotalMonths <= GuidanceBands[Band].LastMonth) {
            Text += Tails().Guidance[Band];
            break;
        }
    }
    return Text;
}
