#include "qt/base/CodePage1254Text.h"

#include "age/CodePage1254.h"

#include <QStringDecoder>

QString TextFromCodePage1254(std::string_view Text)
{
    // Opened on first use, not at start-up: the window starts with no text
    // in this code page, and opening the converter loads conversion tables.
    // Qt reaches code page 1254 only when it was built with ICU, as Debian's
    // is; the age library's conversion stands in where it was not.
    static QStringDecoder Decoder("windows-1254");
    if (!Decoder.isValid()) {
        const std::string Utf8 = CodePage1254ToUtf8(Text);
        return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
    }
    Decoder.resetState();
    return Decoder.decode(QByteArrayView(Text.data(), static_cast<qsizetype>(Text.size())));
}
