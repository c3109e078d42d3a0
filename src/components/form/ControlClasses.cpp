/*
 * Finds a control class by its exact name, in the order the classes were added, and makes the
 * control.
 */
#include "components/form/ControlClasses.h"

#include <QLatin1StringView>

QWidget *TControlClasses::Create(QStringView ClassName, QWidget &Parent) const
{
    for (const TControlClass &Class : m_classes)
        if (ClassName == QLatin1StringView(Class.Name))
            return Class.Create(Parent);
    return nullptr;
}
