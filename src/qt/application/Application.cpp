#include "qt/application/Application.h"

#include "qt/accessibility/AccessibleInterfaces.h"
#include "qt/application/ApplicationTitle.h"
#include "qt/application/ErrorBox.h"
#include "qt/application/GuardedApplication.h"
#include "qt/application/WindowIcon.h"
#include "qt/controls/Button.h"
#include "qt/linux/CloseAfterFrame.h"
#include "qt/linux/HighDpiScaling.h"
#include "qt/linux/SessionEnd.h"
#include "qt/linux/UnreachableDisplay.h"
#include "qt/linux/WaylandTitleBar.h"

#include <QApplication>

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

} // namespace

TApplication *Application = new TApplication;

TApplication::TApplication()
    : m_programPath(RunningProgramPath().toStdString())
    , m_title(ApplicationTitleFromPath(QString::fromStdString(m_programPath)))
{
    // The program takes no command line; the window system only learns its
    // name.
    m_arguments[0] = m_programPath.data();
}

void TApplication::Initialize()
{
    // Before the first window, which Qt would otherwise describe as a plain
    // widget.
    InstallAccessibleInterfaces();
    if (!QCoreApplication::instance()) {
        // The window system would end the process with an abort; a missing
        // display is a user's situation, not a crash.
        if (!DisplayConfigured()) {
            std::fprintf(stderr, "%s: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                m_programPath.empty() ? "error" : m_programPath.c_str());
            std::exit(EXIT_FAILURE);
        }
        TSessionEnd::Watch();
        const QString TitleBarFolder = ChooseDialogTitleBar(QString::fromStdString(m_programPath));
        LeaveScreenScalingToForms();
        {
            const TUnreachableDisplayReport UnreachableDisplay(m_programPath);
            m_windowing = std::make_unique<TGuardedApplication>(m_argumentCount, m_arguments, ErrorHandler());
        }
        new TWaylandTitleBar(TitleBarFolder, m_windowing.get());
        m_sessionEnd = std::make_unique<TSessionEnd>();
        QObject::connect(
            m_sessionEnd.get(), &TSessionEnd::Requested, qApp, [this] { CloseInnermostWindow(MainForm()); });
    }
    // The window system's class name of the windows, which taskbars group by
    // and show; boxes take it as their title.
    QCoreApplication::setApplicationName(m_title);
    // Lets desktops match the window to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrek.YasHesapla"));
}

TForm *TApplication::MainForm() const
{
    return m_forms.empty() ? nullptr : m_forms.front().get();
}

void TApplication::AddForm(std::unique_ptr<TForm> Form)
{
    ReportFailuresOf(*Form);
    m_forms.push_back(std::move(Form));
}

TErrorHandler TApplication::ErrorHandler() const
{
    return [Title = m_title](std::exception_ptr Failure) { ShowErrorBox(Title, Failure); };
}

void TApplication::ReportFailuresOf(QWidget &Window) const
{
    for (TButton *Button : Window.findChildren<TButton *>())
        Button->SetErrorHandler(ErrorHandler());
}

void TApplication::Run()
{
    if (TForm *Main = MainForm()) {
        Main->show();
        TCloseAfterFrame::Install(Main);
    }
    SetWindowIconOnceShown(QStringLiteral(":/MAINICON"));
    QApplication::exec();
    // In order: the watch on the signals, the windows, then Qt, all before
    // main returns.
    m_sessionEnd.reset();
    m_forms.clear();
    m_windowing.reset();
}
