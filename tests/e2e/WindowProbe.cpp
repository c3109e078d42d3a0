// A small X11 client for the end-to-end test and the start-up benchmark.
//
//   window-probe close WINDOW        asks WINDOW to close as a window manager
//                                    would (WM_DELETE_WINDOW)
//   window-probe launch PROGRAM...   starts PROGRAM, reports the time from
//                                    exec to the map of its first top-level
//                                    window, closes that window, and reports
//                                    the exit status and the peak memory
//   window-probe watch WINDOW...     reports, one line each, as the windows
//                                    are unmapped and destroyed, until all
//                                    are destroyed
//
// Output of launch, one line: "map_ms=12.3 exit=0 maxrss_kb=45678".
// Output of watch: "ready" once it watches, then lines such as
// "unmap 4194320" and "destroy 4194320", window ids in decimal.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Generous for a program started under valgrind; WINDOW_PROBE_TIMEOUT_MS
// changes both.
int TimeoutMs()
{
    const char *Setting = std::getenv("WINDOW_PROBE_TIMEOUT_MS");
    return Setting ? std::atoi(Setting) : 20000;
}

int Fail(const char *Message)
{
    std::fprintf(stderr, "window-probe: %s\n", Message);
    return 2;
}

void SendDelete(Display *Connection, Window Target)
{
    XEvent Event {};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Target;
    Event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(Connection, Target, False, NoEventMask, &Event);
    XFlush(Connection);
}

// Waits up to TimeoutMs for the next event; false on time-out.
bool NextEvent(Display *Connection, XEvent &Event, Clock::time_point Deadline)
{
    while (!XPending(Connection)) {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
        if (Left.count() <= 0)
            return false;
        pollfd Poll {ConnectionNumber(Connection), POLLIN, 0};
        poll(&Poll, 1, static_cast<int>(Left.count()));
    }
    XNextEvent(Connection, &Event);
    return true;
}

int Close(Display *Connection, const char *WindowId)
{
    SendDelete(Connection, static_cast<Window>(std::strtoul(WindowId, nullptr, 0)));
    return 0;
}

int Launch(Display *Connection, char **Program)
{
    const Window Root = DefaultRootWindow(Connection);
    XSelectInput(Connection, Root, SubstructureNotifyMask);
    XSync(Connection, False);

    const Clock::time_point Start = Clock::now();
    const pid_t Child = fork();
    if (Child < 0)
        return Fail("fork failed");
    if (Child == 0) {
        execvp(Program[0], Program);
        std::perror("window-probe: exec");
        _exit(127);
    }

    Window Mapped = 0;
    double MapMs = -1;
    XEvent Event;
    while (Mapped == 0 && NextEvent(Connection, Event, Start + std::chrono::milliseconds(TimeoutMs()))) {
        if (Event.type == MapNotify && !Event.xmap.override_redirect) {
            MapMs = std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
            Mapped = Event.xmap.window;
        }
    }
    if (Mapped == 0) {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
        return Fail("no window was mapped");
    }

    SendDelete(Connection, Mapped);

    int WaitStatus = 0;
    rusage Usage {};
    const Clock::time_point ExitDeadline = Clock::now() + std::chrono::milliseconds(TimeoutMs());
    pid_t Ended = 0;
    while ((Ended = wait4(Child, &WaitStatus, WNOHANG, &Usage)) == 0 && Clock::now() < ExitDeadline)
        usleep(1000);
    if (Ended != Child) {
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
        return Fail("the program did not end after its window was closed");
    }
    const int ExitCode = WIFEXITED(WaitStatus) ? WEXITSTATUS(WaitStatus) : 128 + WTERMSIG(WaitStatus);
    std::printf("map_ms=%.2f exit=%d maxrss_kb=%ld\n", MapMs, ExitCode, Usage.ru_maxrss);
    return ExitCode == 0 ? 0 : 1;
}

int Watch(Display *Connection, char **WindowIds)
{
    std::vector<Window> Watched;
    for (; *WindowIds; ++WindowIds) {
        const Window Id = static_cast<Window>(std::strtoul(*WindowIds, nullptr, 0));
        XSelectInput(Connection, Id, StructureNotifyMask);
        Watched.push_back(Id);
    }
    // Once the server has the selections, no unmap can be missed.
    XSync(Connection, False);
    std::printf("ready\n");
    std::fflush(stdout);

    std::size_t Destroyed = 0;
    XEvent Event;
    const Clock::time_point Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs());
    while (Destroyed < Watched.size() && NextEvent(Connection, Event, Deadline)) {
        if (Event.type == UnmapNotify && Event.xunmap.window == Event.xunmap.event) {
            std::printf("unmap %lu\n", Event.xunmap.window);
        } else if (Event.type == DestroyNotify && Event.xdestroywindow.window == Event.xdestroywindow.event) {
            std::printf("destroy %lu\n", Event.xdestroywindow.window);
            ++Destroyed;
        }
        std::fflush(stdout);
    }
    return Destroyed == Watched.size() ? 0 : Fail("not every window was destroyed in time");
}

// A busy X server now and then refuses a new connection or resets it
// (EAGAIN, ECONNRESET) while it has not yet taken the ones before; a client
// tries again until its deadline.
Display *OpenDisplay()
{
    const Clock::time_point Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs());
    Display *Connection = XOpenDisplay(nullptr);
    while (!Connection && Clock::now() < Deadline) {
        usleep(10000);
        Connection = XOpenDisplay(nullptr);
    }
    return Connection;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return Fail("usage: window-probe close WINDOW | window-probe launch PROGRAM [ARGS...] | "
                    "window-probe watch WINDOW...");
    Display *Connection = OpenDisplay();
    if (!Connection)
        return Fail("cannot open the display");
    int Result = 2;
    if (std::strcmp(argv[1], "close") == 0)
        Result = Close(Connection, argv[2]);
    else if (std::strcmp(argv[1], "launch") == 0)
        Result = Launch(Connection, argv + 2);
    else if (std::strcmp(argv[1], "watch") == 0)
        Result = Watch(Connection, argv + 2);
    else
        Result = Fail("unknown command");
    XCloseDisplay(Connection);
    return Result;
}
