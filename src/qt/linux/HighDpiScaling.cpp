#include "qt/linux/HighDpiScaling.h"

#include <QByteArray>
#include <QtGlobal>

void LeaveScreenScalingToForms()
{
    // Each of these matters only with Qt's high-DPI scaling on; a user who
    // sets one wants it on.
    for (const char *Choice : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
             "QT_DPI_ADJUSTMENT_POLICY"}) {
        if (qEnvironmentVariableIsSet(Choice))
            return;
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
}
