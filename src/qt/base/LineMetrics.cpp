#include "qt/base/LineMetrics.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <optional>

namespace {

// A face's vertical metrics and its space glyph's advance, in font units.
struct TFaceMeasures {
    double UnitsPerEm = 0;
    int Ascender = 0;
    int Descender = 0;
    int LineGap = 0;
    int BlankAdvance = 0;
};

// The faces measured so far, by the request that found them. Owned by the
// application, so that nothing of it outlives Qt.
class TFaceMeasuresCache : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static TFaceMeasuresCache &Instance()
    {
        QCoreApplication *Application = QCoreApplication::instance();
        auto *Cache = Application->findChild<TFaceMeasuresCache *>(QString(), Qt::FindDirectChildrenOnly);
        return Cache ? *Cache : *new TFaceMeasuresCache(Application);
    }

    QHash<QString, std::optional<TFaceMeasures>> Faces;
};

qint16 Signed16(const QByteArray &Table, qsizetype Offset)
{
    return qFromBigEndian<qint16>(Table.constData() + Offset);
}

quint16 Unsigned16(const QByteArray &Table, qsizetype Offset)
{
    return qFromBigEndian<quint16>(Table.constData() + Offset);
}

std::optional<TFaceMeasures> ReadFace(const QFont &Font)
{
    const QRawFont Face = QRawFont::fromFont(Font);
    // The horizontal header: a 4-byte version, then the ascender, descender
    // and line gap as signed 16-bit big-endian font units; the number of
    // advances in the horizontal metrics at offset 34.
    const QByteArray Header = Face.fontTable("hhea");
    const QByteArray Metrics = Face.fontTable("hmtx");
    const QList<quint32> Blank = Face.glyphIndexesForString(QStringLiteral(" "));
    if (!Face.isValid() || Face.unitsPerEm() <= 0 || Header.size() < 36 || Blank.size() != 1)
        return std::nullopt;
    // Glyphs past the last advance share it.
    const qsizetype Advances = Unsigned16(Header, 34);
    const qsizetype BlankEntry = std::min<qsizetype>(Blank.front(), Advances - 1);
    if (BlankEntry < 0 || Metrics.size() < 4 * (BlankEntry + 1))
        return std::nullopt;
    return TFaceMeasures {Face.unitsPerEm(), Signed16(Header, 4), Signed16(Header, 6), Signed16(Header, 8),
        Unsigned16(Metrics, 4 * BlankEntry)};
}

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

// The request without its size, which the face's tables do not depend on.
QString FaceKey(const QFont &Font)
{
    QFont Unsized = Font;
    Unsized.setPixelSize(1);
    return Unsized.key();
}

} // namespace

TLineMetrics MeasureLine(const QFont &Font)
{
    const QString Key = FaceKey(Font);
    auto &Faces = TFaceMeasuresCache::Instance().Faces;
    auto Found = Faces.constFind(Key);
    if (Found == Faces.cend())
        Found = Faces.insert(Key, ReadFace(Font));
    if (const std::optional<TFaceMeasures> &Face = *Found) {
        const double PixelSize = Font.pixelSize() > 0 ? Font.pixelSize() : QFontInfo(Font).pixelSize();
        const auto Scaled = [&](int FontUnits) { return ScaledPixels(FontUnits, PixelSize, Face->UnitsPerEm); };
        return {Scaled(Face->Ascender), Scaled(-Face->Descender), Scaled(Face->LineGap), Scaled(Face->BlankAdvance)};
    }
    const QFontMetricsF Metrics(Font);
    return {RoundedPixels(Metrics.ascent()), RoundedPixels(Metrics.descent()), RoundedPixels(Metrics.leading()),
        RoundedPixels(Metrics.horizontalAdvance(u' '))};
}

#include "LineMetrics.moc"
