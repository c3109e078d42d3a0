// libFuzzer target for the age library: any double and any integer go in, and
// what the window relies on must hold for every one of them.
//
// An input is a sequence of calls. Each call is one operation byte followed by
// that operation's arguments; a value cut short by the end of the input reads
// as zero. fuzz/make_seeds.py writes inputs in this form.

#include "TestDates.h"
#include "age/AgeCalculation.h"
#include "age/CodePage1254.h"
#include "age/ResultTexts.h"
#include "shared/DateTimeRecord.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view ExpectedMessage = "Invalid argument to date encode";

[[noreturn]] void Fail(const char *What, const std::string &Detail = {})
{
    std::fprintf(stderr, "FINDING: %s %s\n", What, Detail.c_str());
    std::abort();
}

std::string Describe(double Value)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "%.17g", Value);
    return Text;
}

std::string Describe(const TCalendarDate &Date)
{
    return std::to_string(Date.Year) + "-" + std::to_string(Date.Month) + "-" + std::to_string(Date.Day);
}

// Runs Operation; an EConvertError with its one message is an accepted
// outcome and makes this return false, any other exception is a finding.
template <typename TOperation> bool SucceedsOrConvertError(const char *Name, TOperation &&Operation)
{
    try {
        Operation();
        return true;
    } catch (const EConvertError &Error) {
        if (Error.what() != ExpectedMessage)
            Fail("EConvertError with another message:", Error.what());
        return false;
    } catch (const std::exception &Error) {
        Fail(Name, std::string("threw something other than EConvertError: ") + Error.what());
    } catch (...) {
        Fail(Name, "threw a non-standard exception");
    }
}

// The texts go into labels that start a new line at each lone carriage return:
// a line feed would show as a stray glyph, a trailing return as an empty line.
void CheckText(const char *Name, const std::string &Text)
{
    if (Text.find('\n') != std::string::npos)
        Fail(Name, "contains a line feed");
    if (!Text.empty() && Text.back() == '\r')
        Fail(Name, "ends with a carriage return");
}

template <typename TOperation> std::string TextOf(const char *Name, TOperation &&Operation)
{
    try {
        return Operation();
    } catch (const std::exception &Error) {
        Fail(Name, std::string("refused its input: ") + Error.what());
    } catch (...) {
        Fail(Name, "threw a non-standard exception");
    }
}

class TInputReader {
public:
    TInputReader(const uint8_t *Data, size_t Size)
        : Data(Data)
        , Size(Size)
    {
    }

    bool AtEnd() const { return Position >= Size; }

    template <typename TUnsigned> TUnsigned Unsigned()
    {
        TUnsigned Value = 0;
        for (size_t Byte = 0; Byte < sizeof(TUnsigned); ++Byte) {
            if (Position < Size)
                Value |= static_cast<TUnsigned>(TUnsigned {Data[Position]} << (8 * Byte));
            ++Position;
        }
        return Value;
    }

    // Most of the double space lies far outside the calendar, so besides raw
    // bit patterns (NaN, infinities, subnormals) the input can ask for a day
    // in and just around years 1 to 9999, with or without a time of day, or
    // for a value near the previous one, as a birth date lies near today.
    double Date()
    {
        double Value = 0;
        switch (Unsigned<uint8_t>() % 5) {
        case 0: {
            const uint64_t Bits = Unsigned<uint64_t>();
            std::memcpy(&Value, &Bits, sizeof Value);
            break;
        }
        case 1:
            Value = DayNearCalendar();
            break;
        case 2:
            Value = WithTimeOfDay(DayNearCalendar());
            break;
        case 3:
            Value = static_cast<int32_t>(Unsigned<uint32_t>());
            break;
        default: {
            constexpr int32_t Reach = 200 * 366;
            const int32_t Offset = static_cast<int32_t>(Unsigned<uint32_t>() % (2 * Reach + 1)) - Reach;
            Value = WithTimeOfDay(std::trunc(PreviousDate) + Offset);
            break;
        }
        }
        PreviousDate = std::isfinite(Value) ? Value : 0;
        return Value;
    }

    // Month shifts that can succeed are small; huge ones must fail cleanly.
    int32_t Integer()
    {
        if (Unsigned<uint8_t>() % 2 == 0)
            return static_cast<int16_t>(Unsigned<uint16_t>());
        return static_cast<int32_t>(Unsigned<uint32_t>());
    }

    // Mostly fields near the valid ranges, so that valid dates are common;
    // otherwise any 16-bit numbers.
    TCalendarDate CalendarFields()
    {
        if (Unsigned<uint8_t>() % 2 == 0) {
            const auto Year = static_cast<uint16_t>(Unsigned<uint16_t>() % (MaxEncodableYear + 2));
            const auto Month = static_cast<uint16_t>(Unsigned<uint8_t>() % 14);
            const auto Day = static_cast<uint16_t>(Unsigned<uint8_t>() % 33);
            return {Year, Month, Day};
        }
        const uint16_t Year = Unsigned<uint16_t>();
        const uint16_t Month = Unsigned<uint16_t>();
        const uint16_t Day = Unsigned<uint16_t>();
        return {Year, Month, Day};
    }

private:
    // Days count the other way before day 0, so does the time of day.
    double WithTimeOfDay(double Day)
    {
        const double Fraction = Unsigned<uint32_t>() / 4294967296.0;
        return Day < 0 ? Day - Fraction : Day + Fraction;
    }

    double DayNearCalendar()
    {
        constexpr uint32_t Margin = 3;
        constexpr uint32_t Span = static_cast<uint32_t>(LastEncodableDay - FirstEncodableDay) + 1 + 2 * Margin;
        return static_cast<double>(FirstEncodableDay) - Margin + Unsigned<uint32_t>() % Span;
    }

    const uint8_t *Data;
    size_t Size;
    size_t Position = 0;
    double PreviousDate = 0;
};

void CheckTexts(const TAgeBreakdown &Age)
{
    CheckText("FormatAgeText", TextOf("FormatAgeText", [&] { return FormatAgeText(Age); }));
    CheckText("FormatYearOfAgeText", TextOf("FormatYearOfAgeText", [&] { return FormatYearOfAgeText(Age.Years); }));
    CheckText("FormatGuidanceText", TextOf("FormatGuidanceText", [&] { return FormatGuidanceText(Age.TotalMonths); }));
}

void FuzzCalculateAge(TInputReader &Input)
{
    const double BirthDate = Input.Date();
    const double ReferenceDate = Input.Date();
    TAgeBreakdown Age {};
    const bool Succeeded =
        SucceedsOrConvertError("CalculateAge", [&] { Age = CalculateAge(BirthDate, ReferenceDate); });
    if (Succeeded) {
        if (Age.Years < 0 || Age.Months < 0 || Age.Days < 0 || Age.TotalMonths < 0)
            Fail("CalculateAge gave a negative field for", Describe(BirthDate) + " " + Describe(ReferenceDate));
        CheckTexts(Age);
    }
    TAgeBreakdown Steps {};
    const bool StepsSucceeded =
        SucceedsOrConvertError("the six steps", [&] { Steps = AgeBySixSteps(BirthDate, ReferenceDate); });
    if (Succeeded != StepsSucceeded || (Succeeded && Age != Steps))
        Fail("CalculateAge differs from its six steps for", Describe(BirthDate) + " " + Describe(ReferenceDate));

    // A birth at the reference instant itself has lived nothing yet. This
    // holds for whole days only, which is all the window passes: from a time
    // of day on day 0 the anchor's time of day flips sign and a day appears.
    if (ReferenceDate != std::trunc(ReferenceDate))
        return;
    if (SucceedsOrConvertError("CalculateAge", [&] { Age = CalculateAge(ReferenceDate, ReferenceDate); })
        && Age != TAgeBreakdown {})
        Fail("CalculateAge of an instant with itself is not zero:", Describe(ReferenceDate));
}

void FuzzShiftMonths(TInputReader &Input)
{
    const double Value = Input.Date();
    const int32_t N = Input.Integer();
    double Shifted = 0;
    if (SucceedsOrConvertError("ShiftMonths", [&] { Shifted = ShiftMonths(Value, N); }) && !std::isfinite(Shifted))
        Fail("ShiftMonths gave a non-finite value for", Describe(Value) + " by " + std::to_string(N));
}

void FuzzDateToCalendar(TInputReader &Input)
{
    const double Value = Input.Date();
    const double Day = std::trunc(Value);
    TCalendarDate Date {};
    const bool Decoded = SucceedsOrConvertError("DateToCalendar", [&] { Date = DateToCalendar(Value); });
    const bool Encodable = Day >= FirstEncodableDay && Day <= LastEncodableDay;
    if (!Encodable)
        return;
    if (!Decoded)
        Fail("DateToCalendar refused a day of years 1 to 9999:", Describe(Value));
    double Encoded = 0;
    if (!SucceedsOrConvertError("CalendarToDate", [&] { Encoded = CalendarToDate(Date.Year, Date.Month, Date.Day); }))
        Fail("CalendarToDate refused what DateToCalendar gave for", Describe(Value));
    if (Encoded != Day)
        Fail("CalendarToDate does not give back the day of", Describe(Value));
}

void FuzzCalendarToDate(TInputReader &Input)
{
    const TCalendarDate Fields = Input.CalendarFields();
    const uint16_t Year = Fields.Year;
    const uint16_t Month = Fields.Month;
    const uint16_t Day = Fields.Day;
    const bool Valid = Year >= MinEncodableYear && Year <= MaxEncodableYear && Month >= 1 && Month <= 12 && Day >= 1
        && Day <= DaysInMonth(Year, Month);

    double Encoded = 0;
    const bool Succeeded =
        SucceedsOrConvertError("CalendarToDate", [&] { Encoded = CalendarToDate(Year, Month, Day); });
    if (Succeeded != Valid)
        Fail(Valid ? "CalendarToDate refused the valid date" : "CalendarToDate accepted the invalid date",
            Describe(Fields));
    if (!Succeeded)
        return;
    if (Encoded != std::trunc(Encoded))
        Fail("CalendarToDate gave a time of day for", Describe(Fields));
    TCalendarDate Decoded {};
    if (!SucceedsOrConvertError("DateToCalendar", [&] { Decoded = DateToCalendar(Encoded); }))
        Fail("DateToCalendar refused what CalendarToDate gave for", Describe(Fields));
    if (Decoded != Fields)
        Fail("DateToCalendar does not invert CalendarToDate for", Describe(Fields));
}

// The picker's field and calendar hold its value as a record and give it
// back: a value the record holds must come back to the same record.
void FuzzDateTimeRecord(TInputReader &Input)
{
    const double Value = Input.Date();
    TDateTimeRecord Record {};
    if (!SucceedsOrConvertError("ValueToRecord", [&] { Record = ValueToRecord(Value); }))
        return;
    double Back = 0;
    if (!SucceedsOrConvertError("RecordToValue", [&] { Back = RecordToValue(Record); }))
        Fail("RecordToValue refused the record ValueToRecord gave for", Describe(Value));
    TDateTimeRecord Again {};
    if (!SucceedsOrConvertError("ValueToRecord", [&] { Again = ValueToRecord(Back); }) || Again != Record)
        Fail("a record does not survive its value's round trip:", Describe(Value) + " " + Describe(Back));
}

bool IsUnassigned(unsigned char Byte)
{
    return Byte == 0x81 || (Byte >= 0x8D && Byte <= 0x90) || Byte == 0x9D || Byte == 0x9E;
}

// Any bytes read as code page 1254 text, each as one character: an
// unassigned byte as U+FFFD. Text of assigned bytes comes back unchanged
// from its UTF-8 form; text with an unassigned byte has no way back.
void FuzzCodePage1254(TInputReader &Input)
{
    std::string Text(Input.Unsigned<uint8_t>() % 64, '\0');
    for (char &Byte : Text)
        Byte = static_cast<char>(Input.Unsigned<uint8_t>());
    std::string Utf8;
    std::u16string Utf16;
    try {
        Utf8 = CodePage1254ToUtf8(Text);
        Utf16 = CodePage1254ToUtf16(Text);
    } catch (const std::exception &Error) {
        Fail("decoding code page 1254 threw:", Error.what());
    }
    if (Utf16.size() != Text.size())
        Fail("CodePage1254ToUtf16 gave a length other than one character a byte");
    bool Unassigned = false;
    for (size_t At = 0; At < Text.size(); ++At) {
        const bool ByteUnassigned = IsUnassigned(static_cast<unsigned char>(Text[At]));
        if ((Utf16[At] == UnassignedCharacter) != ByteUnassigned)
            Fail("U+FFFD does not mark exactly the unassigned bytes: byte",
                std::to_string(static_cast<unsigned char>(Text[At])));
        Unassigned = Unassigned || ByteUnassigned;
    }
    std::string Back;
    try {
        Back = Utf8ToCodePage1254(Utf8);
    } catch (const std::runtime_error &Error) {
        if (!Unassigned)
            Fail("Utf8ToCodePage1254 refused what CodePage1254ToUtf8 gave:", Error.what());
        return;
    }
    if (Unassigned)
        Fail("Utf8ToCodePage1254 gave bytes for U+FFFD");
    if (Back != Text)
        Fail("code page 1254 text does not survive its UTF-8 form");
}

void FuzzTexts(TInputReader &Input)
{
    TAgeBreakdown Age {};
    Age.Years = Input.Integer();
    Age.Months = Input.Integer();
    Age.Days = Input.Integer();
    Age.TotalMonths = Input.Integer();
    CheckTexts(Age);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    TInputReader Input(Data, Size);
    while (!Input.AtEnd()) {
        switch (Input.Unsigned<uint8_t>() % 7) {
        case 0:
            FuzzCalculateAge(Input);
            break;
        case 1:
            FuzzShiftMonths(Input);
            break;
        case 2:
            FuzzDateToCalendar(Input);
            break;
        case 3:
            FuzzCalendarToDate(Input);
            break;
        case 4:
            FuzzTexts(Input);
            break;
        case 5:
            FuzzDateTimeRecord(Input);
            break;
        default:
            FuzzCodePage1254(Input);
            break;
        }
    }
    return 0;
}
