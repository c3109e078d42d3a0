#include "components/base/FontFaces.h"

#include <QFont>

void UseMeasuredFontFaces()
{
    // Both faces have the metrics of the named ones: DejaVu Sans at 11
    // pixels measures the 13-pixel text height of the layout, and Liberation
    // Serif is metric-compatible with Times New Roman.
    static const bool Installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    Q_UNUSED(Installed);
}
