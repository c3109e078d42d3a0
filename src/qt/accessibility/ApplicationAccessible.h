// The application as assistive technology sees it: Qt's own list of its
// windows, and with it any popup window that is open. Qt leaves popups out,
// so a screen reader could not find the date field's drop-down calendar,
// which has the keyboard while it is open.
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
