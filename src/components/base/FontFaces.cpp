#include "components/base/FontFaces.h"

#include <QFontDatabase>
#include <QStringList>

QString MeasuredFontFace(const QString &Name)
{
    if (Name.compare(u"MS Sans Serif", Qt::CaseInsensitive) != 0)
        return Name;
    // The list of installed families, without fontconfig's aliases, which
    // would find a face for any name.
    if (QFontDatabase::families().contains(Name, Qt::CaseInsensitive))
        return Name;
    return QStringLiteral("DejaVu Sans");
}
