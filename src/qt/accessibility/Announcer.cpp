#include "qt/accessibility/Announcer.h"

#include <QAccessible>
#include <QWidget>

TAnnouncer::TAnnouncer(QWidget *Window, TKind Kind)
    : QObject(Window)
    , m_kind(Kind)
{
}

QWidget *TAnnouncer::Window() const
{
    return static_cast<QWidget *>(parent());
}

void TAnnouncer::Announce(const QString &Message)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (m_kind == TKind::Announcement) {
        QAccessibleAnnouncementEvent Event(Window(), Message);
        QAccessible::updateAccessibility(&Event);
        return;
    }
#endif
    // A screen reader speaks a notification when it is shown (ObjectShow), so
    // a repeated message is hidden and shown again.
    SetShown(false);
    m_message = Message;
    SetShown(true);
}

void TAnnouncer::Withdraw()
{
    SetShown(false);
    m_message.clear();
}

void TAnnouncer::SetShown(bool Value)
{
    if (m_kind != TKind::Notification || m_shown == Value)
        return;
    m_shown = Value;
    QAccessibleEvent Event(this, Value ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&Event);
}
