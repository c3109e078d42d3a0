#include "components/CodePage1254Text.h"

#include <QStringDecoder>

#include <iconv.h>

#include <stdexcept>

namespace {

// Qt reaches code page 1254 only when it was built with ICU, as Debian's is;
// glibc's iconv stands in where it was not.
QString DecodeWithIconv(std::string_view Text)
{
    const iconv_t Converter = iconv_open("UTF-16LE", "CP1254");
    if (Converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("No converter for code page 1254");
    // Every byte is one character of the basic plane.
    QString Result(static_cast<qsizetype>(Text.size()), Qt::Uninitialized);
    char *In = const_cast<char *>(Text.data());
    size_t InLeft = Text.size();
    char *Out = reinterpret_cast<char *>(Result.data());
    size_t OutLeft = Text.size() * sizeof(char16_t);
    const size_t Converted = iconv(Converter, &In, &InLeft, &Out, &OutLeft);
    iconv_close(Converter);
    if (Converted == static_cast<size_t>(-1))
        throw std::runtime_error("Text is not in code page 1254");
    Result.truncate(static_cast<qsizetype>(Text.size() - OutLeft / sizeof(char16_t)));
    return Result;
}

} // namespace

QString TextFromCodePage1254(std::string_view Text)
{
    // Opened on first use, not at start-up: the window starts with no text
    // in this code page, and opening the converter loads conversion tables.
    static QStringDecoder Decoder("windows-1254");
    if (!Decoder.isValid())
        return DecodeWithIconv(Text);
    Decoder.resetState();
    return Decoder.decode(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size())));
}
