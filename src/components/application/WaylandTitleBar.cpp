#include "components/application/WaylandTitleBar.h"

#include "components/application/WaylandClient.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// The name the plugin is listed under, from its metadata (see
// components/titlebar/DialogDecorationPlugin.json).
constexpr char TitleBarKey[] = "yashesapla-dialog";
constexpr char TitleBarVariable[] = "QT_WAYLAND_DECORATION";

// Qt may open a Wayland display: one is named, or Qt is told to use Wayland.
// Elsewhere nothing needs looking up.
bool WaylandPossible()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_SOCKET")
        || qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
}

} // namespace

bool TitleBarPluginFits(const QVersionNumber &Running, const QVersionNumber &Built)
{
    // The releases whose interface is the same, from the build (see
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
    if (Folder.isEmpty() || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    QCoreApplication::addLibraryPath(Folder);
    Application->installEventFilter(this);
}

bool TWaylandTitleBar::eventFilter(QObject *Watched, QEvent *Event)
{
    if ((Event->type() == QEvent::WindowStateChange || Event->type() == QEvent::Resize) && Watched->isWindowType())
        KeepDialogSize(static_cast<QWindow *>(Watched));
    // Qt shows a window anew after each configure it acknowledges, but
    // commits only what changed, and a compositor waits for a commit to
    // take the acknowledged state up (sway, KWin): the window is painted
    // again, which commits it.
    if (Event->type() == QEvent::Expose && Watched->isWindowType()) {
        if (QWidget *Widget = m_widgets.value(static_cast<QWindow *>(Watched)))
            Widget->update();
    }
    if (Event->type() == QEvent::Hide && Watched->isWidgetType()) {
        // Not painted again once hidden: a hidden window may be on its way
        // out, and its widget with it.
        const auto Shown = std::find(m_widgets.begin(), m_widgets.end(), Watched);
        if (Shown != m_widgets.end())
            m_widgets.erase(Shown);
    }
    // A widget's window hears of its showing before the window system does.
    if (Event->type() != QEvent::Show || !Watched->isWidgetType())
        return false;
    auto *Widget = static_cast<QWidget *>(Watched);
    QWindow *Window = Widget->isWindow() ? Widget->windowHandle() : nullptr;
    const Qt::WindowFlags Flags = Window ? Window->flags() : Qt::WindowFlags();
    const auto Type = Qt::WindowType(int(Flags & Qt::WindowType_Mask));
    if (!Window || (Type != Qt::Window && Type != Qt::Dialog) || Flags.testFlag(Qt::FramelessWindowHint))
        return false;
    Window->setFlags(Flags | Qt::FramelessWindowHint);
    m_widgets.insert(Window, Widget);
    if (Widget->minimumSize() == Widget->maximumSize() && !m_fixedSizes.contains(Window)) {
        m_fixedSizes.insert(Window, Widget->size());
        connect(Window, &QObject::destroyed, this, [this, Window] { m_fixedSizes.remove(Window); });
    }
    // Once shown: the compositor has seen a window that asks for no frame.
    QMetaObject::invokeMethod(
        Window,
        [this, Window, Flags] {
            Window->setFlags(Flags);
            if (m_fixedSizes.contains(Window))
                DeclareFixedSize(Window);
        },
        Qt::QueuedConnection);
    return false;
}

void TWaylandTitleBar::KeepDialogSize(QWindow *Window)
{
    const auto Fixed = m_fixedSizes.constFind(Window);
    if (Fixed == m_fixedSizes.cend())
        return;
    // Once Qt has answered the compositor (and painted the window at the size
    // it asked for), the window asks back to its own size: out of a
    // maximised or fullscreen state, or at its size after a resize.
    const Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (Window->windowStates() & Refused)
        QMetaObject::invokeMethod(
            Window, [Window, Refused] { Window->setWindowStates(Window->windowStates() & ~Refused); },
            Qt::QueuedConnection);
    else if (Window->size() != *Fixed)
        QMetaObject::invokeMethod(
            Window, [Window, Size = *Fixed] { Window->resize(Size); }, Qt::QueuedConnection);
}

void TWaylandTitleBar::DeclareFixedSize(QWindow *Window)
{
    // Qt before 6.7 holds a window to its size limits even where the
    // compositor has made it maximised, so the window's size then differs
    // from the one the compositor asked for, which the protocol forbids (and
    // weston ends the connection); and it declares the limits without the
    // frame it draws around them, so they contradict the window's size. The
    // window lifts Qt's hold and declares the limits itself, frame included.
    if (QLibraryInfo::version() >= QVersionNumber(6, 7))
        return;
    const QSize Size = Window->size().grownBy(Window->frameMargins());
    Window->setMinimumSize(QSize(0, 0));
    Window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    DeclareWaylandSizeLimits(Window, Size.width(), Size.height());
}
