// Tells assistive technology a message on behalf of a window, so that a
// screen reader speaks it whatever has the focus: a result that appears in
// labels the user is not on would otherwise go unheard.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

class QWidget;

class TAnnouncer : public QObject {
    Q_OBJECT

public:
    // How the message reaches a screen reader. An announcement is AT-SPI's
    // own event for it, which Qt sends from 6.8 on. Before, the message is
    // the name of a notification, a child of the window without a place on
    // the screen, that shows whenever there is a message: screen readers
    // speak a notification as it appears.
    enum class TKind { Announcement, Notification };
    Q_ENUM(TKind)
    static constexpr TKind NativeKind =
        QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? TKind::Announcement : TKind::Notification;

    explicit TAnnouncer(QWidget *Window, TKind Kind = NativeKind);

    // Has Message spoken, also when it is the same as the one before.
    void Announce(const QString &Message);
    // The last message no longer holds: the notification goes.
    void Withdraw();

    TKind Kind() const { return m_kind; }
    QWidget *Window() const;
    // The message of the notification while it shows.
    QString Message() const { return m_message; }
    bool Shown() const { return m_shown; }

private:
    void SetShown(bool Value);

    TKind m_kind;
    QString m_message;
    bool m_shown = false;
};
