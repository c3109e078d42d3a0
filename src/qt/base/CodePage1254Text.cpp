#include "qt/base/CodePage1254Text.h"

#include "age/CodePage1254.h"

QString TextFromCodePage1254(std::string_view Text)
{
    const std::u16string Utf16 = CodePage1254ToUtf16(Text);
    return QString::fromUtf16(Utf16.data(), static_cast<qsizetype>(Utf16.size()));
}
