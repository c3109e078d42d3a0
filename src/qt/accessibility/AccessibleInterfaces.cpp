#include "qt/accessibility/AccessibleInterfaces.h"

#include "qt/accessibility/Announcer.h"
#include "qt/accessibility/AnnouncerAccessible.h"
#include "qt/accessibility/ApplicationAccessible.h"
#include "qt/accessibility/DateFieldAccessible.h"
#include "qt/accessibility/DayGridAccessible.h"
#include "qt/accessibility/FormAccessible.h"
#include "qt/accessibility/LabelAccessible.h"
#include "qt/controls/Label.h"
#include "qt/datefield/DateField.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QTableView>

namespace {

// Qt calls the factories with each class name of the object's meta-object
// chain in turn, most derived first. Answering the first call comes before
// Qt's widget factory, which would match the Qt base class.
QAccessibleInterface *CreateAccessibleInterface(const QString &, QObject *Object)
{
    if (Object == QCoreApplication::instance())
        return new TApplicationAccessible;
    // A form of ours: the widget of a TForm.
    if (Object->isWidgetType() && Object->inherits("TFormWidget"))
        return new TFormAccessible(static_cast<QWidget *>(Object));
    if (auto *Label = qobject_cast<TLabelWidget *>(Object))
        return new TLabelAccessible(Label);
    if (auto *Announcer = qobject_cast<TAnnouncer *>(Object))
        return new TAnnouncerAccessible(Announcer);
    if (auto *Field = qobject_cast<TDateField *>(Object))
        return new TDateFieldAccessible(Field);
    // The day grid of a QCalendarWidget, a QTableView child.
    if (auto *Days = qobject_cast<QTableView *>(Object))
        if (auto *Calendar = qobject_cast<QCalendarWidget *>(Days->parentWidget()))
            return new TDayGridAccessible(Days, Calendar);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(&CreateAccessibleInterface);
}
