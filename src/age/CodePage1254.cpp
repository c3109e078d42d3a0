#include "age/CodePage1254.h"

#include <iconv.h>

#include <memory>
#include <stdexcept>

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

struct TConverterCloser {
    void operator()(void *Converter) const { iconv_close(static_cast<iconv_t>(Converter)); }
};
using TConverter = std::unique_ptr<void, TConverterCloser>;

// Text converted by the system's iconv from one encoding to another, where no
// input byte becomes more than MaxBytesPerByte output bytes. Refusal is the
// message for text the conversion cannot take.
std::string Convert(
    const char *To, const char *From, std::string_view Text, size_t MaxBytesPerByte, const char *Refusal)
{
    const iconv_t Opened = iconv_open(To, From);
    if (Opened == NoConverter)
        throw std::runtime_error(std::string("No converter from ") + From + " to " + To);
    const TConverter Converter(Opened);

    std::string Result(Text.size() * MaxBytesPerByte, '\0');
    char *In = const_cast<char *>(Text.data());
    size_t InLeft = Text.size();
    char *Out = Result.data();
    size_t OutLeft = Result.size();
    if (iconv(Opened, &In, &InLeft, &Out, &OutLeft) == static_cast<size_t>(-1))
        throw std::runtime_error(Refusal);
    Result.resize(Result.size() - OutLeft);
    return Result;
}

} // namespace

std::string Utf8ToCodePage1254(std::string_view Utf8)
{
    // Every character becomes one byte, so the result is never longer than
    // its UTF-8 form.
    return Convert("CP1254", "UTF-8", Utf8, 1, "Text has no code page 1254 form");
}

std::string CodePage1254ToUtf8(std::string_view Text)
{
    // The code page's characters all lie in the basic plane: three UTF-8
    // bytes at most (the euro sign, the dagger, the per mille sign, ...).
    return Convert("UTF-8", "CP1254", Text, 3, "Text is not in code page 1254");
}
