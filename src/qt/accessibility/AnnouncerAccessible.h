// The accessible interface of a TAnnouncer of kind Notification: role
// Notification, the message as its name, visible while there is a message. It
// has no geometry and no children.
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
