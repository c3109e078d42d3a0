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

// Qt asks with each class of the object's ancestry in turn, its own class
// first. The answer comes at that first question, before Qt's own factory
// would take the object for the Qt class it derives from.
QAccessibleInterface *CreateAccessibleInterface(const QString &, QObject *Object)
{
    if (Object == QCoreApplication::instance())
        return new TApplicationAccessible;
    // A window of class TF1 is a form of ours.
    if (Object->isWidgetType() && Object->inherits("TFormWidget"))
        return new TFormAccessible(static_cast<QWidget *>(Object));
    if (auto *Label = qobject_cast<TLabelWidget *>(Object))
        return new TLabelAccessible(Label);
    if (auto *Announcer = qobject_cast<TAnnouncer *>(Object))
        return new TAnnouncerAccessible(Announcer);
    if (auto *Field = qobject_cast<TDateField *>(Object))
        return new TDateFieldAccessible(Field);
    // The table of days of a calendar, a table view of Qt's own class.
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
