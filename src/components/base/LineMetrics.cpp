#include "components/base/LineMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <cmath>

namespace {

// Whole pixels, halves up.
int RoundedPixels(double Pixels)
{
    return static_cast<int>(std::floor(Pixels + 0.5));
}

// Font units to 1/64 pixel first, as the rasteriser holds a scaled measure,
// then to whole pixels: 20.4956 pixels are held as 20.5 and become 21.
int ScaledPixels(int FontUnits, double PixelSize, double UnitsPerEm)
{
    const double Sixty4ths = std::nearbyint(FontUnits * PixelSize * 64.0 / UnitsPerEm);
    return RoundedPixels(Sixty4ths / 64.0);
}

} // namespace

TLineMetrics MeasureLine(const QFont &Font)
{
    const QRawFont Face = QRawFont::fromFont(Font);
    // The horizontal header: a 4-byte version, then the ascender, descender
    // and line gap as signed 16-bit big-endian font units.
    const QByteArray Header = Face.fontTable("hhea");
    if (Face.isValid() && Face.unitsPerEm() > 0 && Header.size() >= 10) {
        const auto Field = [&](int Offset) { return qFromBigEndian<qint16>(Header.constData() + Offset); };
        const double PixelSize = Face.pixelSize();
        const double UnitsPerEm = Face.unitsPerEm();
        return {ScaledPixels(Field(4), PixelSize, UnitsPerEm), ScaledPixels(-Field(6), PixelSize, UnitsPerEm),
            ScaledPixels(Field(8), PixelSize, UnitsPerEm)};
    }
    const QFontMetricsF Metrics(Font);
    return {RoundedPixels(Metrics.ascent()), RoundedPixels(Metrics.descent()), RoundedPixels(Metrics.leading())};
}
