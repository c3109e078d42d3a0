// What a screen reader is told while a test runs on the offscreen platform.
// While an object of this lives, Qt's accessibility is on, as a screen reader
// turns it on on a desktop, and every event Qt would pass to assistive
// technology is recorded here instead, with what the event names looked up at
// once, as the bridge to AT-SPI looks it up. One at a time.
//
//   TAccessibilityEvents Events;
//   QTest::keyClick(Days, Qt::Key_Right);
//   Events.Of(QAccessible::Focus).last().Name;   // "24 Ocak 2017 Salı"
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class TAccessibilityEvents {
public:
    struct TEvent {
        QAccessible::Event Type = QAccessible::InvalidEvent;
        QPointer<QObject> Source;
        int Child = -1;
        // Of the object the event names, as it was when the event came.
        QAccessible::Role Role = QAccessible::NoRole;
        QString Name;
        bool Focused = false;
        bool Invisible = true;
        // Of a change of text: where, what went and what came.
        int Position = -1;
        QString Removed;
        QString Inserted;
        // Of an announcement.
        QString Message;
    };

    TAccessibilityEvents()
    {
        Q_ASSERT(!Current);
        Current = this;
        m_previous = QAccessible::installUpdateHandler(&Record);
        Platform()->setActive(true);
    }
    ~TAccessibilityEvents()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
        Current = nullptr;
    }
    TAccessibilityEvents(const TAccessibilityEvents &) = delete;
    TAccessibilityEvents &operator=(const TAccessibilityEvents &) = delete;

    const QList<TEvent> &All() const { return m_events; }
    QList<TEvent> Of(QAccessible::Event Type, const QObject *Source = nullptr) const
    {
        QList<TEvent> Found;
        for (const TEvent &Event : m_events)
            if (Event.Type == Type && (!Source || Event.Source == Source))
                Found.append(Event);
        return Found;
    }
    // The changes of text that Source reported: "-removed" and "+inserted"
    // at their position, as "@0 -23.01.2017 +3.04.1990".
    QStringList TextChanges(const QObject *Source) const
    {
        QStringList Changes;
        for (const TEvent &Event : m_events) {
            const bool Text = Event.Type == QAccessible::TextUpdated || Event.Type == QAccessible::TextInserted
                || Event.Type == QAccessible::TextRemoved;
            if (Text && Event.Source == Source)
                Changes.append(QStringLiteral("@%1 -%2 +%3").arg(Event.Position).arg(Event.Removed, Event.Inserted));
        }
        return Changes;
    }
    void Clear() { m_events.clear(); }

private:
    static QPlatformAccessibility *Platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

    static void Record(QAccessibleEvent *Event)
    {
        TEvent Recorded;
        Recorded.Type = Event->type();
        Recorded.Source = Event->object();
        Recorded.Child = Event->child();
        if (QAccessibleInterface *Named = Event->accessibleInterface()) {
            Recorded.Role = Named->role();
            Recorded.Name = Named->text(QAccessible::Name);
            Recorded.Focused = Named->state().focused;
            Recorded.Invisible = Named->state().invisible;
        }
        switch (Event->type()) {
        case QAccessible::TextUpdated: {
            const auto *Updated = static_cast<QAccessibleTextUpdateEvent *>(Event);
            Recorded.Position = Updated->changePosition();
            Recorded.Removed = Updated->textRemoved();
            Recorded.Inserted = Updated->textInserted();
            break;
        }
        case QAccessible::TextInserted:
            Recorded.Position = static_cast<QAccessibleTextInsertEvent *>(Event)->changePosition();
            Recorded.Inserted = static_cast<QAccessibleTextInsertEvent *>(Event)->textInserted();
            break;
        case QAccessible::TextRemoved:
            Recorded.Position = static_cast<QAccessibleTextRemoveEvent *>(Event)->changePosition();
            Recorded.Removed = static_cast<QAccessibleTextRemoveEvent *>(Event)->textRemoved();
            break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            Recorded.Message = static_cast<QAccessibleAnnouncementEvent *>(Event)->message();
            break;
#endif
        default:
            break;
        }
        Current->m_events.append(Recorded);
    }

    static inline TAccessibilityEvents *Current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    QList<TEvent> m_events;
};
