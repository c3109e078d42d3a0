#include "components/application/WaylandTitleBar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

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

void FindDialogTitleBarIn(const QString &Folder)
{
    if (!Folder.isEmpty() && QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        QCoreApplication::addLibraryPath(Folder);
}
