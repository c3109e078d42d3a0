#include "qt/base/FontFaces.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct TMeasuredFace {
    QLatin1StringView Named;
    QLatin1StringView Measured;
};

constexpr TMeasuredFace MeasuredFaces[] = {
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("DejaVu Sans")},
    {QLatin1StringView("Times New Roman"), QLatin1StringView("Liberation Serif")},
};

} // namespace

QString MeasuredFontFace(const QString &Name)
{
    for (const TMeasuredFace &Face : MeasuredFaces) {
        if (Name.compare(Face.Named, Qt::CaseInsensitive) != 0)
            continue;
        // The installed families, without fontconfig's aliases, which would
        // find a face for any name.
        const QStringList Installed = QFontDatabase::families();
        if (Installed.contains(Name, Qt::CaseInsensitive) || !Installed.contains(Face.Measured, Qt::CaseInsensitive))
            return Name;
        return Face.Measured;
    }
    return Name;
}
