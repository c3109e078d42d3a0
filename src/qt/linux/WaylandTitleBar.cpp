#include "qt/linux/WaylandTitleBar.h"

#include "qt/linux/WaylandClient.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// The plugin's key, from its metadata (see
// qt/linux/titlebar/DialogDecorationPlugin.json).
constexpr char TitleBarKey[] = "yashesapla-dialog";
constexpr char TitleBarVariable[] = "QT_WAYLAND_DECORATION";

// Whether Qt may connect to a Wayland display: one is named, or
// QT_QPA_PLATFORM asks for Wayland. Otherwise no plugin needs looking up.
bool WaylandPossible()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_SOCKET")
        || qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
}

} // namespace

bool TitleBarPluginFits(const QVersionNumber &Running, const QVersionNumber &Built)
{
    // The releases whose decoration interface is the same, from the build (see
    // cmake/TitleBar.cmake).
    const QVersionNumber First = QVersionNumber::fromString(QLatin1String(YAS_TITLE_BAR_QT_FIRST));
    const QVersionNumber Beyond = QVersionNumber::fromString(QLatin1String(YAS_TITLE_BAR_QT_BEYOND));
    const auto SameInterface = [&](const QVersionNumber &Version) { return Version >= First && Version < Beyond; };
    const bool SameRelease =
        Running.majorVersion() == Built.majorVersion() && Running.minorVersion() == Built.minorVersion();
    return SameRelease || (SameInterface(Built) && SameInterface(Running));
}

QString ChooseDialogTitleBar(const QString &ProgramPath)
{
#ifdef YAS_TITLE_BAR_PLUGIN
    if (!WaylandPossible() || qEnvironmentVariableIsSet(TitleBarVariable)
        || !TitleBarPluginFits(QLibraryInfo::version(), QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR)))
        return {};
    const QString ProgramFolder = QFileInfo(ProgramPath).path();
    // Installed, and in the build tree.
    for (const char *Relative : {YAS_PLUGINS_FROM_PROGRAM, "plugins"}) {
        const QString Folder = ProgramFolder + u'/' + QLatin1String(Relative);
        if (QFileInfo::exists(
                Folder + QStringLiteral("/wayland-decoration-client/") + QLatin1String(YAS_TITLE_BAR_PLUGIN))) {
            qputenv(TitleBarVariable, TitleBarKey);
            return Folder;
        }
    }
#else
    Q_UNUSED(ProgramPath);
#endif
    return {};
}

TWaylandTitleBar::TWaylandTitleBar(const QString &Folder, QObject *Application)
    : QObject(Application)
{
    if (Folder.isEmpty() || !OnWayland())
        return;
    QCoreApplication::addLibraryPath(Folder);
    // An event filter on the application: windows are shown, and dialogs
    // created and destroyed, without any other notification.
    Application->installEventFilter(this);
}

bool TWaylandTitleBar::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::Show:
        // A widget receives its Show event before its window is shown to the
        // window system.
        if (Watched->isWidgetType() && static_cast<QWidget *>(Watched)->isWindow())
            DrawOwnFrame(static_cast<QWidget *>(Watched), static_cast<QWidget *>(Watched)->windowHandle());
        break;
    case QEvent::Hide:
        // Not updated once hidden: a hidden window may be about to be
        // destroyed, and its widget with it.
        if (Watched->isWidgetType()) {
            const auto Shown = std::find(m_widgets.begin(), m_widgets.end(), Watched);
            if (Shown != m_widgets.end())
                m_widgets.erase(Shown);
        }
        break;
    case QEvent::WindowStateChange:
    case QEvent::Resize:
        if (Watched->isWindowType() && m_widgets.contains(static_cast<QWindow *>(Watched)))
            ScheduleKeepFixedSize(static_cast<QWindow *>(Watched));
        break;
    case QEvent::Expose:
        // Qt sends an expose event after each configure it acknowledges, but
        // commits the surface only where something changed, and a compositor
        // applies the acknowledged state only on a commit (sway, KWin): an
        // update repaints the window, which commits it.
        if (Watched->isWindowType()) {
            if (QWidget *Widget = m_widgets.value(static_cast<QWindow *>(Watched)))
                Widget->update();
        }
        break;
    default:
        break;
    }
    return false;
}

void TWaylandTitleBar::DrawOwnFrame(QWidget *Widget, QWindow *Window)
{
    const Qt::WindowFlags Flags = Window ? Window->flags() : Qt::WindowFlags();
    const auto Type = Qt::WindowType(int(Flags & Qt::WindowType_Mask));
    if (!Window || (Type != Qt::Window && Type != Qt::Dialog) || Flags.testFlag(Qt::FramelessWindowHint))
        return;
    // Qt requests a server-side decoration (xdg-decoration) only when the
    // platform window is created, on show, and only for a window without
    // FramelessWindowHint; a compositor that is asked nothing leaves the
    // decoration to the client. Once shown, the window gets its flags back,
    // and Qt creates the client-side decoration, in every Qt from 6.4 to 6.8.
    Window->setFlags(Flags | Qt::FramelessWindowHint);
    if (!m_watched.contains(Window)) {
        m_watched.insert(Window);
        connect(Window, &QObject::destroyed, this, [this, Window] {
            m_watched.remove(Window);
            m_widgets.remove(Window);
            m_keepScheduled.remove(Window);
            m_declared.remove(Window);
        });
        // A new fixed size on the widget reaches the window as new minimum and
        // maximum sizes.
        const auto Keep = [this, Window] { ScheduleKeepFixedSize(Window); };
        connect(Window, &QWindow::minimumWidthChanged, this, Keep);
        connect(Window, &QWindow::minimumHeightChanged, this, Keep);
        connect(Window, &QWindow::maximumWidthChanged, this, Keep);
        connect(Window, &QWindow::maximumHeightChanged, this, Keep);
    }
    m_widgets.insert(Window, Widget);
    // Shown again, the window is a new xdg_toplevel to the compositor.
    m_declared.remove(Window);
    QMetaObject::invokeMethod(
        Window,
        [this, Window, Flags] {
            Window->setFlags(Flags);
            KeepFixedSize(Window);
        },
        Qt::QueuedConnection);
}

void TWaylandTitleBar::ScheduleKeepFixedSize(QWindow *Window)
{
    if (m_keepScheduled.contains(Window))
        return;
    m_keepScheduled.insert(Window);
    QMetaObject::invokeMethod(
        Window,
        [this, Window] {
            m_keepScheduled.remove(Window);
            KeepFixedSize(Window);
        },
        Qt::QueuedConnection);
}

void TWaylandTitleBar::KeepFixedSize(QWindow *Window)
{
    const QWidget *Widget = m_widgets.value(Window);
    if (!Widget || Widget->minimumSize() != Widget->maximumSize())
        return;
    const QSize Size = Widget->minimumSize();
    // Qt has acknowledged the configure by now (and painted the window at the
    // size it gave); the window now asks for its own size back: out of the
    // maximised or fullscreen state, or at its size after a resize or tiling.
    const Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (Window->windowStates() & Refused) {
        Window->setWindowStates(Window->windowStates() & ~Refused);
        return;
    }
    DeclareFixedSize(Window, Size);
    if (Window->size() != Size)
        Window->resize(Size);
}

void TWaylandTitleBar::DeclareFixedSize(QWindow *Window, QSize Size)
{
    // Qt before 6.7 clamps a window to its minimum and maximum size even where
    // the compositor has configured it maximised or fullscreen, so the
    // window's size then differs from the configured one, which the protocol
    // forbids (and weston disconnects the client); and it sets the
    // xdg_toplevel minimum and maximum size without the decoration it draws
    // around the window, so they contradict the window geometry. There the
    // window removes Qt's limits and sets the xdg_toplevel limits itself,
    // decoration included; later Qt versions set them so.
    if (QLibraryInfo::version() >= QVersionNumber(6, 7))
        return;
    const QSize Unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (Window->minimumSize() != QSize(0, 0) || Window->maximumSize() != Unlimited) {
        // Qt then sets no xdg_toplevel limits: the window's own follow.
        Window->setMinimumSize(QSize(0, 0));
        Window->setMaximumSize(Unlimited);
        m_declared.remove(Window);
    }
    const QSize Declared = Size.grownBy(Window->frameMargins());
    if (m_declared.value(Window) != Declared && DeclareWaylandSizeLimits(Window, Declared.width(), Declared.height()))
        m_declared.insert(Window, Declared);
}
