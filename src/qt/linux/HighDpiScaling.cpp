#include "qt/linux/HighDpiScaling.h"

#include <QByteArray>
#include <QtGlobal>

void LeaveScreenScalingToForms()
{
    // Each of these means nothing unless Qt scales by the screen's
    // resolution; a user who sets one wants it to.
    for (const char *Choice : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
             "QT_DPI_ADJUSTMENT_POLICY"}) {
        if (qEnvironmentVariableIsSet(Choice))
            return;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}
