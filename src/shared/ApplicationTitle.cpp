#include "shared/ApplicationTitle.h"

#include "age/Utf8.h"

namespace {

bool IsEven(char32_t Code)
{
    return Code % 2 == 0;
}

// Unicode's simple lower-case mapping (UnicodeData.txt, field 13) for the
// Latin, Greek and Cyrillic letters; every other character is its own.
char32_t LowerCase(char32_t Code)
{
    // Basic Latin and Latin-1: A-Z, À-Þ but ×.
    if ((Code >= U'A' && Code <= U'Z') || (Code >= 0xC0 && Code <= 0xDE && Code != 0xD7))
        return Code + 0x20;
    // Latin Extended-A: pairs, capital first, but for İ, which is i, and
    // the runs whose capitals are odd.
    if (Code == 0x130)
        return U'i';
    if (Code == 0x178)
        return 0xFF;
    if ((Code >= 0x100 && Code <= 0x137) || (Code >= 0x14A && Code <= 0x177))
        return IsEven(Code) ? Code + 1 : Code;
    if ((Code >= 0x139 && Code <= 0x148) || (Code >= 0x179 && Code <= 0x17E))
        return IsEven(Code) ? Code : Code + 1;
    // Greek: the accented capitals, then Α-Ω (no capital at 0x3A2).
    if (Code == 0x386)
        return 0x3AC;
    if (Code >= 0x388 && Code <= 0x38A)
        return Code + 0x25;
    if (Code == 0x38C)
        return 0x3CC;
    if (Code == 0x38E || Code == 0x38F)
        return Code + 0x3F;
    if ((Code >= 0x391 && Code <= 0x3A1) || (Code >= 0x3A3 && Code <= 0x3AB))
        return Code + 0x20;
    // Cyrillic: Ѐ-Џ, А-Я, then the pairs from Ѡ to ҁ and from Ҋ to ӿ, but
    // Ӏ and the run from Ӂ to ӎ, whose capitals are odd.
    if (Code >= 0x400 && Code <= 0x40F)
        return Code + 0x50;
    if (Code >= 0x410 && Code <= 0x42F)
        return Code + 0x20;
    if ((Code >= 0x460 && Code <= 0x481) || (Code >= 0x48A && Code <= 0x4BF) || (Code >= 0x4D0 && Code <= 0x52F))
        return IsEven(Code) ? Code + 1 : Code;
    if (Code == 0x4C0)
        return 0x4CF;
    if (Code >= 0x4C1 && Code <= 0x4CE)
        return IsEven(Code) ? Code : Code + 1;
    return Code;
}

} // namespace

std::string ApplicationTitleFromPath(std::string_view ProgramPath)
{
    const size_t Separator = ProgramPath.find_last_of("\\/");
    std::string_view Name = Separator == std::string_view::npos ? ProgramPath : ProgramPath.substr(Separator + 1);
    Name = Name.substr(0, Name.find('.'));

    std::string Title;
    Title.reserve(Name.size());
    for (size_t At = 0; At < Name.size();) {
        const TUtf8Character Character = Utf8CharacterAt(Name, At);
        if (!Character.WellFormed)
            Title += Name[At];
        else if (At == 0)
            Title.append(Name.substr(0, Character.Length));
        else
            AppendUtf8(Title, LowerCase(Character.Code));
        At += Character.Length;
    }
    return Title;
}
