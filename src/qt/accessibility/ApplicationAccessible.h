// The application's accessible interface: Qt's list of top-level windows, plus
// any visible popup. Qt leaves popups out, so a screen reader could not find
// the date field's calendar popup, which has the keyboard focus while open.
#pragma once

#include <QAccessibleObject>

class QWidget;

class TApplicationAccessible : public QAccessibleApplication {
public:
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QAccessibleInterface *child(int Index) const override;

private:
    QList<QWidget *> OpenPopups() const;
};
