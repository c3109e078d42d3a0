#include "qt/accessibility/AnnouncerAccessible.h"

#include "qt/accessibility/Announcer.h"

#include <QWidget>

TAnnouncerAccessible::TAnnouncerAccessible(TAnnouncer *Announcer)
    : QAccessibleObject(Announcer)
{
}

TAnnouncer *TAnnouncerAccessible::Announcer() const
{
    return static_cast<TAnnouncer *>(object());
}

QAccessibleInterface *TAnnouncerAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(Announcer()->Window());
}

QAccessibleInterface *TAnnouncerAccessible::child(int) const
{
    return nullptr;
}

int TAnnouncerAccessible::childCount() const
{
    return 0;
}

int TAnnouncerAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QWindow *TAnnouncerAccessible::window() const
{
    return Announcer()->Window()->windowHandle();
}

QString TAnnouncerAccessible::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name ? Announcer()->Message() : QString();
}

QAccessible::Role TAnnouncerAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State TAnnouncerAccessible::state() const
{
    QAccessible::State State;
    State.invisible = !Announcer()->Shown();
    return State;
}

QRect TAnnouncerAccessible::rect() const
{
    // Heard, not seen.
    return QRect();
}
