#include "components/accessibility/AccessibleInterfaces.h"

#include "components/accessibility/Announcer.h"
#include "components/accessibility/AnnouncerAccessible.h"
#include "components/accessibility/FormAccessible.h"
#include "components/accessibility/LabelAccessible.h"
#include "components/controls/Label.h"

#include <QAccessible>

namespace {

// Asked with each class of the object's ancestry in turn, its own class
// first: a window of class TF1 is built as its base TForm.
QAccessibleInterface *CreateAccessibleInterface(const QString &ClassName, QObject *Object)
{
    if (ClassName == QLatin1StringView("TForm") && Object->isWidgetType())
        return new TFormAccessible(static_cast<QWidget *>(Object));
    if (ClassName == QLatin1StringView("TLabel"))
        if (auto *Label = qobject_cast<TLabel *>(Object))
            return new TLabelAccessible(Label);
    if (ClassName == QLatin1StringView("TAnnouncer"))
        if (auto *Announcer = qobject_cast<TAnnouncer *>(Object))
            return new TAnnouncerAccessible(Announcer);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // Qt needs the factory once, however often the application starts.
    static const bool Installed = (QAccessible::installFactory(&CreateAccessibleInterface), true);
    Q_UNUSED(Installed);
}
