#include "qt/linux/SessionEnd.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The self-pipe through which a session-end signal reaches the event loop.
// Created before the first handler is installed and never closed, so a handler
// always writes to it, even after Qt has been torn down.
int SessionEndPipe[2] = {-1, -1};

constexpr int SessionEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// Which of them Watch installed a handler for, by index.
bool Watched[std::size(SessionEndSignals)] = {};

// All an async-signal-safe handler may do here: one write(). A full pipe
// already holds a request.
void OnSessionEndSignal(int)
{
    const int SavedErrno = errno;
    const char Request = 1;
    [[maybe_unused]] const ssize_t Written = write(SessionEndPipe[1], &Request, 1);
    errno = SavedErrno;
}

} // namespace

void TSessionEnd::Watch()
{
    if (SessionEndPipe[0] >= 0 || pipe2(SessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction Handler = {};
    Handler.sa_handler = OnSessionEndSignal;
    sigemptyset(&Handler.sa_mask);
    Handler.sa_flags = SA_RESTART;
    for (std::size_t Index = 0; Index < std::size(SessionEndSignals); ++Index) {
        struct sigaction Inherited = {};
        if (sigaction(SessionEndSignals[Index], nullptr, &Inherited) == 0 && Inherited.sa_handler == SIG_IGN)
            continue;
        Watched[Index] = sigaction(SessionEndSignals[Index], &Handler, nullptr) == 0;
    }
}

TSessionEnd::TSessionEnd(QObject *parent)
    : QObject(parent)
{
    if (SessionEndPipe[0] < 0)
        return;
    m_notifier = new QSocketNotifier(SessionEndPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TSessionEnd::TakeRequests);
}

TSessionEnd::~TSessionEnd()
{
    // No event loop reads the pipe any more: while the program shuts down, a
    // session-end signal has its default action again, so that a shutdown that
    // stalls does not outlive the session.
    if (!m_notifier)
        return;
    for (std::size_t Index = 0; Index < std::size(SessionEndSignals); ++Index)
        if (Watched[Index])
            signal(SessionEndSignals[Index], SIG_DFL);
}

void TSessionEnd::TakeRequests()
{
    char Requests[16];
    while (read(SessionEndPipe[0], Requests, sizeof Requests) > 0) {
    }
    emit Requested();
}

void CloseInnermostWindow(QWidget *MainWindow)
{
    // An open calendar popup needs no step of its own: it closes with its
    // window.
    QWidget *Innermost = QApplication::activeModalWidget();
    if (!Innermost) {
        if (!MainWindow || MainWindow->close())
            QCoreApplication::quit();
        return;
    }
    // Closed as its close button closes it. The code that opened the dialog
    // runs to its end once the dialog's nested event loop has returned; the
    // window below it waits for the next event loop iteration.
    if (Innermost->close())
        QMetaObject::invokeMethod(
            qApp, [Main = QPointer<QWidget>(MainWindow)] { CloseInnermostWindow(Main); }, Qt::QueuedConnection);
}
