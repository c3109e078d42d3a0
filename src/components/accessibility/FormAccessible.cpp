#include "components/accessibility/FormAccessible.h"

#include "components/form/Form.h"

#include <algorithm>
#include <utility>

namespace {

QAccessibleInterface *CreateFormAccessible(const QString &ClassName, QObject *Object)
{
    // Asked with each class of the object's ancestry in turn, the form's own
    // class (TF1) first.
    if (ClassName != QLatin1StringView("TForm"))
        return nullptr;
    if (auto *Form = qobject_cast<TForm *>(Object))
        return new TFormAccessible(Form);
    return nullptr;
}

// Where the control lies on the form; the reading order follows it.
std::pair<int, int> TopLeft(const QAccessibleInterface *Control)
{
    // The row comes first in the pair, so y decides and x only breaks ties: a control at x 200, y
    // 40 is read before one at x 10, y 41.
    if (const auto *Widget = qobject_cast<const QWidget *>(Control->object()))
        return {Widget->y(), Widget->x()};
    const QRect Bounds = Control->rect();
    return {Bounds.top(), Bounds.left()};
}

} // namespace

TFormAccessible::TFormAccessible(TForm *Form)
    : QAccessibleWidget(Form, QAccessible::Window)
{
}

void TFormAccessible::Install()
{
    // Every form calls this; Qt needs the factory once.
    static const bool Installed = (QAccessible::installFactory(&CreateFormAccessible), true);
    Q_UNUSED(Installed);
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
    return Children;
}

QAccessibleInterface *TFormAccessible::child(int Index) const
{
    const QList<QAccessibleInterface *> Children = ChildrenInReadingOrder();
    return Index >= 0 && Index < Children.size() ? Children.at(Index) : nullptr;
}

int TFormAccessible::indexOfChild(const QAccessibleInterface *Child) const
{
    // The cast only matches the list's element type; a child not in the list gives -1.
    return static_cast<int>(ChildrenInReadingOrder().indexOf(const_cast<QAccessibleInterface *>(Child)));
}
