#include "qt/accessibility/ApplicationAccessible.h"

#include <QApplication>
#include <QWidget>

int TApplicationAccessible::childCount() const
{
    return QAccessibleApplication::childCount() + static_cast<int>(OpenPopups().size());
}

int TApplicationAccessible::indexOfChild(const QAccessibleInterface *Child) const
{
    const int Index = QAccessibleApplication::indexOfChild(Child);
    if (Index >= 0 || !Child)
        return Index;
    const int Popup = static_cast<int>(OpenPopups().indexOf(qobject_cast<QWidget *>(Child->object())));
    return Popup < 0 ? -1 : QAccessibleApplication::childCount() + Popup;
}

QAccessibleInterface *TApplicationAccessible::child(int Index) const
{
    const int Windows = QAccessibleApplication::childCount();
    if (Index < Windows)
        return QAccessibleApplication::child(Index);
    const QList<QWidget *> Popups = OpenPopups();
    return Index - Windows < Popups.size() ? QAccessible::queryAccessibleInterface(Popups.at(Index - Windows))
                                           : nullptr;
}

QList<QWidget *> TApplicationAccessible::OpenPopups() const
{
    QList<QWidget *> Popups;
    for (QWidget *Window : QApplication::topLevelWidgets())
        if (Window->windowType() == Qt::Popup && Window->isVisible())
            Popups.append(Window);
    return Popups;
}
