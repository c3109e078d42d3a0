// The application's title from its program file's path, as Windows and
// POSIX systems give it, in UTF-8.

#include "shared/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

struct TTitleCase {
    std::string_view Path;
    std::string_view Title;
};

std::ostream &operator<<(std::ostream &Out, const TTitleCase &Case)
{
    return Out << '"' << Case.Path << '"';
}

class ApplicationTitle : public testing::TestWithParam<TTitleCase> { };

TEST_P(ApplicationTitle, IsTheFileNameToItsFirstFullStopInLowerCase)
{
    EXPECT_EQ(ApplicationTitleFromPath(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(WindowsPaths, ApplicationTitle,
    testing::Values(TTitleCase {"C:\\Program Files\\YasHesapla\\YasHesapla.exe", "Yashesapla"},
        TTitleCase {"C:\\OKUL\\OKUL.YAS.EXE", "Okul"}, TTitleCase {"D:\\bin\\my.tool.exe", "my"},
        TTitleCase {"WIDGET.EXE", "Widget"}, TTitleCase {"C:\\Tools\\YASHESAPLA", "Yashesapla"},
        // A folder's full stop is not the file's.
        TTitleCase {"C:\\v1.0\\Hesap", "Hesap"},
        // Nothing after the last separator, or nothing before the first
        // full stop: no title.
        TTitleCase {"C:\\Program Files\\YasHesapla\\", ""}, TTitleCase {"C:\\Tools\\.exe", ""},
        TTitleCase {"\\\\SERVER\\Share\\YAS.EXE", "Yas"}, TTitleCase {"\\\\?\\C:\\Long\\Path\\Yas.exe", "Yas"},
        TTitleCase {"\\\\?\\UNC\\server\\share\\HESAP.EXE", "Hesap"},
        TTitleCase {"C:/Program Files\\YasHesapla/YAS.exe", "Yas"},
        TTitleCase {"C:\\Program Files/YasHesapla\\YAS.exe", "Yas"}));

INSTANTIATE_TEST_SUITE_P(PosixPaths, ApplicationTitle,
    testing::Values(TTitleCase {"/usr/bin/yashesapla", "yashesapla"}, TTitleCase {"/usr/bin/OKUL.YAS.EXE", "Okul"},
        TTitleCase {"/opt/my.tool.exe", "my"}, TTitleCase {"YasHesapla", "Yashesapla"},
        TTitleCase {"/home/ali/.local/bin/", ""}, TTitleCase {"./Hesap-2.sh", "Hesap-2"}, TTitleCase {"", ""}));

// Lower case the same whatever the user's language: İ becomes i, not i with
// a dot above; I becomes i, not ı; a first character keeps its case in any
// script.
INSTANTIATE_TEST_SUITE_P(LettersBeyondAscii, ApplicationTitle,
    testing::Values(TTitleCase {"C:\\YAŞ.EXE", "Yaş"}, TTitleCase {"C:\\İZMİR.exe", "İzmir"},
        TTitleCase {"/usr/bin/ŞİMDİ", "Şimdi"}, TTitleCase {"ÇIĞLIK.EXE", "Çiğlik"},
        TTitleCase {"ÖĞRENCİ.exe", "Öğrenci"}, TTitleCase {"ÜÇÜNCÜ", "Üçüncü"}, TTitleCase {"ıSPARTA", "ısparta"},
        // Latin-1 but ×, Latin Extended-A with its odd-numbered capitals, and
        // Ÿ, whose small letter lies in Latin-1.
        TTitleCase {"ÀÉÎÕØÞ×Ý", "Àéîõøþ×ý"}, TTitleCase {"ŁÓDŹ", "Łódź"}, TTitleCase {"ŽŇĽĹŘ", "Žňľĺř"},
        TTitleCase {"ŒŠŸ", "Œšÿ"}, TTitleCase {"ĀĲĶĸŊ", "Āĳķĸŋ"},
        // Greek, its accented capitals and no final sigma: the simple mapping.
        TTitleCase {"ΑΘΗΝΑ.exe", "Αθηνα"}, TTitleCase {"ΆΈΉΊΌΎΏ", "Άέήίόύώ"}, TTitleCase {"ΟΔΟΣ", "Οδοσ"},
        TTitleCase {"ΪΫ", "Ϊϋ"},
        // Cyrillic: Russian, the letters of Ѐ to Џ, Ukrainian Ґ, Ӏ and the odd
        // capitals from Ӂ to Ӎ.
        TTitleCase {"/opt/МОСКВА", "Москва"}, TTitleCase {"ЁЖЯЉЂЏЀ", "Ёжяљђџѐ"}, TTitleCase {"ҐҐ", "Ґґ"},
        TTitleCase {"ӀӀӁӍ", "Ӏӏӂӎ"}, TTitleCase {"ѠѠҊӐԮ", "Ѡѡҋӑԯ"},
        // Letters with no case and digits stay.
        TTitleCase {"HESAP中文2ß", "Hesap中文2ß"}, TTitleCase {"YAŞ😀X", "Yaş😀x"}));

// Bytes that start no well-formed UTF-8 sequence stand for themselves; the
// letters around them are still lowered.
INSTANTIATE_TEST_SUITE_P(InvalidUtf8, ApplicationTitle,
    testing::Values(TTitleCase {"C:\\YA\xDE.EXE", "Ya\xDE"}, TTitleCase {"\xDDZM\xDDR", "\xDDzm\xDDr"},
        TTitleCase {"XY\xFFZ", "Xy\xFFz"}, TTitleCase {"Y\xC5", "Y\xC5"}, TTitleCase {"Y\xC5Z", "Y\xC5z"},
        // Overlong, surrogate and past U+10FFFF.
        TTitleCase {"Y\xC0\xAFZ", "Y\xC0\xAFz"}, TTitleCase {"Y\xED\xA0\x80Z", "Y\xED\xA0\x80z"},
        TTitleCase {"Y\xF4\x90\x80\x80Z", "Y\xF4\x90\x80\x80z"},
        // A lone continuation byte, then a good Ş.
        TTitleCase {"Y\x9E\xC5\x9E", "Y\x9E\xC5\x9F"}));

} // namespace
