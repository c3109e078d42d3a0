// What assistive technology, a screen reader over AT-SPI, learns of a form:
// its controls in the order a sighted user reads the window, top to bottom
// and, along one line, left to right. The window description creates and
// paints them in an order of its own, which stays as it is. A notification
// through which the window announces results comes last.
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
