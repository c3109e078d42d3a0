#include "components/application/Application.h"

#include "components/accessibility/AccessibleInterfaces.h"
#include "components/application/ApplicationTitle.h"
#include "components/application/GuardedApplication.h"
#include "components/base/CodePage1254Text.h"
#include "components/controls/MessageDialog.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe through which a signal that ends the session reaches the event
// loop. Made before the first handler is installed and never closed, so a
// handler always writes to it, even after Run has torn Qt down.
int SessionEndPipe[2] = {-1, -1};

// All a signal handler may safely do here: one write. A full pipe already
// holds a request to end.
void OnSessionEndSignal(int)
{
    const int SavedErrno = errno;
    const char Request = 1;
    [[maybe_unused]] const ssize_t Written = write(SessionEndPipe[1], &Request, 1);
    errno = SavedErrno;
}

bool DisplayConfigured()
{
    for (const char *Variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *Value = std::getenv(Variable);
        if (Value && *Value)
            return true;
    }
    return false;
}

// The window system gets the icon's images up to this size, which covers
// what taskbars and window switchers draw. The 256-pixel image is for file
// managers, which take it from the installed icon theme.
constexpr int LargestWindowIconSize = 128;

// The images of the icon resource up to LargestWindowIconSize, read as the
// icon format they are. Given the bare resource name, QIcon would look the
// format up in the MIME database and hold on to about 1 MB more; decoding
// the 256-pixel image, stored as PNG, would load every image format plugin
// in search of a decoder (about 0.6 MB more).
QIcon IconFromResource(const QString &Name)
{
    QImageReader Reader(Name, "ico");
    Reader.setAutoDetectImageFormat(false);
    QIcon Icon;
    do {
        if (Reader.size().width() > LargestWindowIconSize)
            continue;
        QImage Image = Reader.read();
        if (Image.isNull())
            break;
        // Converted in place: no second copy of the pixels.
        Icon.addPixmap(QPixmap::fromImage(std::move(Image)));
    } while (Reader.jumpToNextImage());
    return Icon;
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
        WatchSessionEnd();
        m_windowing = std::make_unique<TGuardedApplication>(m_argumentCount, m_arguments);
        if (SessionEndPipe[0] >= 0) {
            m_sessionEnd = std::make_unique<QSocketNotifier>(SessionEndPipe[0], QSocketNotifier::Read);
            QObject::connect(m_sessionEnd.get(), &QSocketNotifier::activated, qApp, [this] { EndSession(); });
        }
    }
    // The window system's class name of the windows, which taskbars group by
    // and show.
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
    m_forms.push_back(std::move(Form));
}

void TApplication::WatchSessionEnd()
{
    // Without the pipe the signals keep their default effect.
    if (pipe2(SessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction Handler { };
    Handler.sa_handler = OnSessionEndSignal;
    sigemptyset(&Handler.sa_mask);
    Handler.sa_flags = SA_RESTART;
    // Logout and shutdown, a closed terminal, Ctrl+C. A signal that the
    // program was started with ignored stays ignored: under nohup a closed
    // terminal does not end it.
    for (const int Signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction Inherited { };
        if (sigaction(Signal, nullptr, &Inherited) == 0 && Inherited.sa_handler == SIG_IGN)
            continue;
        sigaction(Signal, &Handler, nullptr);
    }
}

void TApplication::EndSession()
{
    // However many signals came, they ask for one end.
    char Requests[16];
    while (read(SessionEndPipe[0], Requests, sizeof Requests) > 0) {
    }
    CloseInnermostWindow();
}

void TApplication::CloseInnermostWindow()
{
    // A dropped-down calendar needs no turn of its own: it goes with its
    // window.
    QWidget *Innermost = QApplication::activeModalWidget();
    if (!Innermost) {
        TForm *Main = MainForm();
        if (!Main || Main->close())
            QCoreApplication::quit();
        return;
    }
    // Answered as its close box answers it. The command that opened the box
    // runs to its end once the box's event loop has returned; the window
    // under it waits for the next turn of the loop. A box that refused to
    // close would keep the program running, as it keeps the user's close.
    if (Innermost->close())
        QMetaObject::invokeMethod(
            qApp, [this] { CloseInnermostWindow(); }, Qt::QueuedConnection);
}

void TApplication::Run()
{
    if (TForm *Main = MainForm())
        Main->show();
    // Decoding the icon's images and handing them to the window system
    // would delay the window by about a tenth of its start; the windows get
    // the icon as the first thing the event loop does, once the main window
    // is on screen.
    QMetaObject::invokeMethod(
        qApp, [] { QApplication::setWindowIcon(IconFromResource(QStringLiteral(":/MAINICON"))); },
        Qt::QueuedConnection);
    QApplication::exec();
    // In order: the watch on the signals, the windows, then Qt, all before
    // main returns.
    m_sessionEnd.reset();
    m_forms.clear();
    m_windowing.reset();
}

void TApplication::HandleException(std::exception_ptr Failure)
{
    try {
        std::rethrow_exception(Failure);
    } catch (const std::exception &Caught) {
        ShowException(Caught.what());
    } catch (...) {
        ShowException("Unknown failure");
    }
}

void TApplication::ShowException(std::string_view Message)
{
    QMessageBox Box(QMessageBox::Critical, m_title, TextFromCodePage1254(ErrorBoxText(Message)), QMessageBox::Ok);
    Box.setTextFormat(Qt::PlainText);
    ShowModal(Box);
}

std::string ErrorBoxText(std::string_view Message)
{
    std::string Text(Message);
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    return Text;
}
