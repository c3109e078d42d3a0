// The default error box's text: a full stop after a message whose last
// character has a code above the full stop's, in code page 1254.

#include "shared/ErrorText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

struct TEndingCase {
    std::string_view Message;
    std::string_view Text;
};

std::ostream &operator<<(std::ostream &Out, const TEndingCase &Case)
{
    return Out << '"' << Case.Message << '"';
}

class ErrorBoxEnding : public testing::TestWithParam<TEndingCase> { };

TEST_P(ErrorBoxEnding, EndsInOneFullStopWhereTheMessageNeedsIt)
{
    EXPECT_EQ(ErrorBoxText(GetParam().Message), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(ErrorText, ErrorBoxEnding,
    testing::Values(TEndingCase {"Invalid argument to date encode", "Invalid argument to date encode."},
        // The characters just below the full stop, the full stop itself and
        // those just above it.
        TEndingCase {"a ", "a "}, TEndingCase {"a!", "a!"}, TEndingCase {"a)", "a)"}, TEndingCase {"a+", "a+"},
        TEndingCase {"a,", "a,"}, TEndingCase {"a-", "a-"}, TEndingCase {"Done.", "Done."}, TEndingCase {"a/", "a/."},
        TEndingCase {"Error 0", "Error 0."}, TEndingCase {"a:", "a:."}, TEndingCase {"a?", "a?."},
        TEndingCase {"a]", "a]."}, TEndingCase {"a~", "a~."},
        // Control characters lie below it: a carriage return ends no
        // sentence.
        TEndingCase {"a\r", "a\r"}, TEndingCase {"a\t", "a\t"},
        // Bytes of 0x80 and above, read unsigned: the Turkish letters (ı),
        // the euro sign, ÿ.
        TEndingCase {"Tarih hatal\xFD", "Tarih hatal\xFD."}, TEndingCase {"5 \x80", "5 \x80."},
        TEndingCase {"\xFF", "\xFF."}, TEndingCase {"...", "..."}, TEndingCase {"", ""}));

} // namespace
