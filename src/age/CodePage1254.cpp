#include "age/CodePage1254.h"

#include <iconv.h>

#include <memory>
#include <stdexcept>

namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

struct TConverterCloser {
    void operator()(void* Converter) const { iconv_close(static_cast<iconv_t>(Converter)); }
};
using TConverter = std::unique_ptr<void, TConverterCloser>;

} // namespace

std::string Utf8ToCodePage1254(std::string_view Utf8)
{
    const iconv_t Opened = iconv_open("CP1254", "UTF-8");
    if (Opened == NoConverter)
        throw std::runtime_error("No UTF-8 to code page 1254 converter");
    const TConverter Converter(Opened);

    // Every character becomes one byte, so the result is never longer than
    // its UTF-8 form.
    std::string Result(Utf8.size(), '\0');
    char* In = const_cast<char*>(Utf8.data());
    size_t InLeft = Utf8.size();
    char* Out = Result.data();
    size_t OutLeft = Result.size();
    if (iconv(Opened, &In, &InLeft, &Out, &OutLeft) == static_cast<size_t>(-1))
        throw std::runtime_error("Text has no code page 1254 form");
    Result.resize(Result.size() - OutLeft);
    return Result;
}
