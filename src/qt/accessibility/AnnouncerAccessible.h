// What assistive technology learns of an announcer that speaks through a
// notification: a notification named with the message, showing while there
// is one. It takes no room on the screen and has no children.
#pragma once

#include <QAccessibleObject>

class TAnnouncer;

class TAnnouncerAccessible : public QAccessibleObject {
public:
    explicit TAnnouncerAccessible(TAnnouncer *Announcer);

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int Index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *Child) const override;
    QWindow *window() const override;
    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

private:
    TAnnouncer *Announcer() const;
};
