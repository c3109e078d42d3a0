// A form's accessible interface for AT-SPI clients (screen readers): its
// children in reading order, top to bottom and, within a line, left to right.
// The form description creates and stacks them in an order of its own, which
// stays as it is. The notification through which the window announces results
// comes last.
#pragma once

#include <QAccessibleWidget>

class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(QWidget *Form);

    int childCount() const override;
    QAccessibleInterface *child(int Index) const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;

private:
    QList<QAccessibleInterface *> ChildrenInReadingOrder() const;
};
