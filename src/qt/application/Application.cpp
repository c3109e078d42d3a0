// The application object on Qt.
#include "components/Application.h"

#include "qt/accessibility/AccessibleInterfaces.h"
#include "qt/application/WindowIcon.h"
#include "qt/base/ControlPeer.h"
#include "qt/linux/CloseAfterFrame.h"
#include "qt/linux/HighDpiScaling.h"
#include "qt/linux/SessionEnd.h"
#include "qt/linux/UnreachableDisplay.h"
#include "qt/linux/WaylandClient.h"
#include "qt/linux/WaylandTitleBar.h"
#include "shared/ApplicationTitle.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

bool DisplayConfigured()
{
    for (const char *Variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *Value = std::getenv(Variable);
        if (Value && *Value)
            return true;
    }
    return false;
}

// The executable's path, from /proc/self/exe; read before the QApplication
// exists, which would otherwise report it.
std::string RunningProgramPath()
{
    return QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).toStdString();
}

} // namespace

// TApplication's Qt state: argc and argv, which QApplication keeps references
// to for its lifetime, the QApplication itself, and the session-end watcher.
struct TApplicationPeer {
    explicit TApplicationPeer(std::string Path)
        : ProgramPath(std::move(Path))
    {
        // The program takes no arguments; argv[0] only gives the window system
        // its name.
        Arguments[0] = ProgramPath.data();
    }

    std::string ProgramPath;
    int ArgumentCount = 1;
    char *Arguments[2] = {};
    std::unique_ptr<QApplication> Windowing;
    std::unique_ptr<TSessionEnd> SessionEnd;
};

TApplication *Application = new TApplication;

TApplication::TApplication()
    : m_peer(std::make_unique<TApplicationPeer>(RunningProgramPath()))
{
    m_title = ApplicationTitleFromPath(m_peer->ProgramPath);
}

void TApplication::Initialize()
{
    // Before the first window is created, whose accessible interface would
    // otherwise be Qt's plain widget interface.
    InstallAccessibleInterfaces();
    const std::string &ProgramPath = m_peer->ProgramPath;
    if (!QCoreApplication::instance()) {
        // The platform plugin would abort the process; a missing display is a
        // user's situation, not a crash.
        if (!DisplayConfigured()) {
            std::fprintf(stderr, "%s: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                ProgramPath.empty() ? "error" : ProgramPath.c_str());
            std::exit(EXIT_FAILURE);
        }
        TSessionEnd::Watch();
        const QString TitleBarFolder = ChooseDialogTitleBar(QFile::decodeName(ProgramPath.c_str()));
        LeaveScreenScalingToForms();
        {
            const TUnreachableDisplayReport UnreachableDisplay(ProgramPath);
            m_peer->Windowing = std::make_unique<QApplication>(m_peer->ArgumentCount, m_peer->Arguments);
        }
        new TWaylandTitleBar(TitleBarFolder, m_peer->Windowing.get());
        m_peer->SessionEnd = std::make_unique<TSessionEnd>();
        QObject::connect(m_peer->SessionEnd.get(), &TSessionEnd::Requested, qApp, [this] {
            if (TForm *Main = MainForm())
                CloseInnermostWindow(&WidgetOf(*Main));
        });
    }
    // The class part of the windows' WM_CLASS on X11, by which taskbars group
    // and label them.
    QCoreApplication::setApplicationName(QtText(m_title));
    // Lets desktops match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrek.YasHesapla"));
}

void TApplication::Run()
{
    if (TForm *Main = MainForm()) {
        QWidget &Window = WidgetOf(*Main);
        Window.show();
        TCloseAfterFrame::Install(&Window);
    }
    SetWindowIconOnceShown(QStringLiteral(":/MAINICON"));
    QApplication::exec();
    // Destroyed in order: the session-end signal watcher, the forms, then the
    // QApplication, all before main returns.
    m_peer->SessionEnd.reset();
    m_forms.clear();
    // The QApplication closes the display connection; on Wayland, only once
    // every prepared read of it is done. Qt's Wayland plugin reads the display
    // connection on an event thread of its own, and has the main thread prepare
    // each read for it (wl_display_prepare_read); a read prepared shortly
    // before Qt stops that thread, and not yet begun, is neither read nor
    // cancelled, and the thread that reads the compositor's frame events then
    // blocks in wl_display_read_events for ever, with Qt waiting for that
    // thread. A roundtrip on the main thread returns only once every prepared
    // read is done: after it, with no event loop to prepare another, Qt stops
    // its reader threads cleanly.
    if (m_peer->Windowing) {
        WaylandRoundTrip();
        m_peer->Windowing.reset();
    }
}
