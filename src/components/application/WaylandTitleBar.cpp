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

// The Qt releases whose title bar interface is the one the plugin implements:
// its declaration is the same, byte for byte, from 6.4 to 6.8.
bool QtHasTheInterface(const QVersionNumber &Running)
{
    return Running >= QVersionNumber(6, 4) && Running < QVersionNumber(6, 9);
}

// Qt may open a Wayland display: one is named, or Qt is told to use Wayland.
// Elsewhere nothing needs looking up.
bool WaylandPossible()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_SOCKET")
        || qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
}

} // namespace

QString ChooseDialogTitleBar(const QString &ProgramPath)
{
#ifdef YAS_TITLE_BAR_PLUGIN
    if (!WaylandPossible() || qEnvironmentVariableIsSet(TitleBarVariable)
        || !QtHasTheInterface(QLibraryInfo::version()))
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
