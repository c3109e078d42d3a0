#include "qt/accessibility/FormAccessible.h"

#include "qt/accessibility/Announcer.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Where the control lies on the form; the reading order follows it.
std::pair<int, int> TopLeft(const QAccessibleInterface *Control)
{
    if (const auto *Widget = qobject_cast<const QWidget *>(Control->object()))
        return {Widget->y(), Widget->x()};
    const QRect Bounds = Control->rect();
    return {Bounds.top(), Bounds.left()};
}

} // namespace

TFormAccessible::TFormAccessible(QWidget *Form)
    : QAccessibleWidget(Form, QAccessible::Window)
{
}

QList<QAccessibleInterface *> TFormAccessible::ChildrenInReadingOrder() const
{
    QList<QAccessibleInterface *> Children;
    const int Count = QAccessibleWidget::childCount();
    Children.reserve(Count);
    for (int At = 0; At < Count; ++At)
        if (QAccessibleInterface *Child = QAccessibleWidget::child(At))
            Children.append(Child);
    // Controls at the same place keep their creation order.
    std::stable_sort(
        Children.begin(), Children.end(), [](const QAccessibleInterface *Left, const QAccessibleInterface *Right) {
            return TopLeft(Left) < TopLeft(Right);
        });
    // A notification has no geometry; it comes after the controls.
    for (TAnnouncer *Announcer : widget()->findChildren<TAnnouncer *>(Qt::FindDirectChildrenOnly))
        if (Announcer->Kind() == TAnnouncer::TKind::Notification)
            if (QAccessibleInterface *Notification = QAccessible::queryAccessibleInterface(Announcer))
                Children.append(Notification);
    return Children;
}

int TFormAccessible::childCount() const
{
    return static_cast<int>(ChildrenInReadingOrder().size());
}

QAccessibleInterface *TFormAccessible::child(int Index) const
{
    const QList<QAccessibleInterface *> Children = ChildrenInReadingOrder();
    return Index >= 0 && Index < Children.size() ? Children.at(Index) : nullptr;
}

int TFormAccessible::indexOfChild(const QAccessibleInterface *Child) const
{
    return static_cast<int>(ChildrenInReadingOrder().indexOf(const_cast<QAccessibleInterface *>(Child)));
}
