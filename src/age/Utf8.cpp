#include "age/Utf8.h"

TUtf8Character Utf8CharacterAt(std::string_view Text, std::size_t At)
{
    constexpr TUtf8Character IllFormed {0, 1, false};
    const auto Byte = [&](std::size_t Offset) { return static_cast<unsigned char>(Text[At + Offset]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80)
        return {Lead, 1, true};
    std::size_t Length = 0;
    char32_t Code = 0;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
        Code = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Code = Lead & 0x0F;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Code = Lead & 0x07;
    } else {
        return IllFormed;
    }
    if (Length > Text.size() - At)
        return IllFormed;
    for (std::size_t Offset = 1; Offset < Length; ++Offset) {
        if ((Byte(Offset) & 0xC0) != 0x80)
            return IllFormed;
        Code = (Code << 6) | (Byte(Offset) & 0x3F);
    }
    // The smallest code point each length may carry: below it, an overlong
    // form of a shorter sequence.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Smallest[Length] || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF)
        return IllFormed;
    return {Code, Length, true};
}

void AppendUtf8(std::string &Text, char32_t Code)
{
    if (Code < 0x80) {
        Text += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Text += static_cast<char>(0xC0 | (Code >> 6));
        Text += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Text += static_cast<char>(0xE0 | (Code >> 12));
        Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Text += static_cast<char>(0xF0 | (Code >> 18));
        Text += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Text += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Text += static_cast<char>(0x80 | (Code & 0x3F));
    }
}
