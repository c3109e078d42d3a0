// Sends a message to assistive technology on behalf of a window, so that a
// screen reader speaks it wherever the focus is: a result that appears in
// labels without focus would otherwise go unheard.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QWidget;

class TAnnouncer : public QObject {
    Q_OBJECT

public:
    // How the message reaches a screen reader. Announcement: AT-SPI's
    // announcement event (QAccessibleAnnouncementEvent, Qt 6.8 and later).
    // Notification, before that: the message is the accessible name of a child
    // of role Notification, with no geometry, shown while there is a message;
    // screen readers speak a notification when it is shown.
    enum class TKind { Announcement, Notification };
    Q_ENUM(TKind)
    static constexpr TKind NativeKind =
        QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? TKind::Announcement : TKind::Notification;

    explicit TAnnouncer(QWidget *Window, TKind Kind = NativeKind);

    // Has Message spoken, also when it is the same as the one before.
    void Announce(const QString &Message);
    // The last message no longer applies: the notification is hidden.
    void Withdraw();

    TKind Kind() const { return m_kind; }
    QWidget *Window() const;
    // The notification's name while it is shown.
    QString Message() const { return m_message; }
    bool Shown() const { return m_shown; }

private:
    void SetShown(bool Value);

    TKind m_kind;
    QString m_message;
    bool m_shown = false;
};
