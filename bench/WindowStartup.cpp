// Measures Windows programs' start-up side by side (scripts/bench-windows):
// for each program, the time from CreateProcess to its first top-level
// window shown with the keyboard focus on one of its controls (the moment
// the user can type into it), and its peak working set once it takes input.
// The programs start in turns, in an order that alternates round by round,
// so that both see the same machine.
//
//   WindowStartup.exe ROUNDS NAME=PROGRAM...
//
// Prints one line per start ("start NAME MILLISECONDS PEAK_BYTES") and then
// each program's medians ("median NAME MILLISECONDS PEAK_BYTES").
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 120000;

struct TProgram {
    std::wstring Name;
    std::wstring Path;
    std::vector<double> Milliseconds;
    std::vector<double> PeakBytes;
};

struct TFind {
    DWORD ProcessId;
    DWORD ThreadId;
    HWND Found;
};

BOOL CALLBACK FindVisible(HWND window, LPARAM parameter)
{
    auto *find = reinterpret_cast<TFind *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // A window the user sees: visible, titled, and of some size (the hidden
    // window that stands for a program on the taskbar has none).
    RECT bounds {};
    GetWindowRect(window, &bounds);
    if (processId != find->ProcessId || !IsWindowVisible(window) || GetWindowTextLengthW(window) == 0
        || bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return TRUE;
    // Shown is not yet ready: where the first focus is set (before the
    // window is shown, on its first activation, or after it is painted) is
    // the program's own affair, and the user can type only once it is set.
    GUITHREADINFO thread {};
    thread.cbSize = sizeof(thread);
    if (GetGUIThreadInfo(find->ThreadId, &thread) && thread.hwndFocus && IsChild(window, thread.hwndFocus)) {
        find->Found = window;
        return FALSE;
    }
    return TRUE;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// How one start went.
enum class TStart { Measured, NoWindow, NoMemoryInfo };

TStart StartOnce(TProgram &program)
{
    LARGE_INTEGER frequency, started, shown;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    std::wstring commandLine = L"\"" + program.Path + L"\"";
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(
            program.Path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return TStart::NoWindow;
    TFind find {process.dwProcessId, process.dwThreadId, nullptr};
    const ULONGLONG end = GetTickCount64() + kTimeoutMs;
    // Polled: the window shows up in another process, which sends no word.
    while (!find.Found && GetTickCount64() < end) {
        EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&find));
        if (!find.Found)
            Sleep(1);
    }
    QueryPerformanceCounter(&shown);
    TStart result = TStart::NoWindow;
    if (find.Found) {
        WaitForInputIdle(process.hProcess, kTimeoutMs);
        PROCESS_MEMORY_COUNTERS memory {};
        memory.cb = sizeof(memory);
        // Recorded only with both figures: a start without its peak working
        // set would count in one median and not in the other.
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory))) {
            const double milliseconds = 1000.0 * static_cast<double>(shown.QuadPart - started.QuadPart)
                / static_cast<double>(frequency.QuadPart);
            program.Milliseconds.push_back(milliseconds);
            program.PeakBytes.push_back(static_cast<double>(memory.PeakWorkingSetSize));
            std::printf("start\t%ls\t%.1f\t%llu\n", program.Name.c_str(), milliseconds,
                static_cast<unsigned long long>(memory.PeakWorkingSetSize));
            std::fflush(stdout);
            result = TStart::Measured;
        } else {
            result = TStart::NoMemoryInfo;
        }
        PostMessageW(find.Found, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 3) {
        std::fputs("usage: WindowStartup.exe ROUNDS NAME=PROGRAM...\n", stderr);
        return 64;
    }
    const int rounds = _wtoi(argv[1]);
    std::vector<TProgram> programs;
    for (int i = 2; i < argc; ++i) {
        const std::wstring argument = argv[i];
        const size_t equals = argument.find(L'=');
        if (equals == std::wstring::npos)
            return 64;
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}, {}});
    }
    for (int round = 0; round < rounds; ++round) {
        for (size_t turn = 0; turn < programs.size(); ++turn) {
            TProgram &program = programs[round % 2 ? programs.size() - 1 - turn : turn];
            switch (StartOnce(program)) {
            case TStart::Measured:
                break;
            case TStart::NoWindow:
                std::fprintf(stderr, "WindowStartup: %ls showed no window\n", program.Name.c_str());
                return 1;
            case TStart::NoMemoryInfo:
                std::fprintf(stderr,
                    "WindowStartup: %ls showed its window, but its peak working set could not be read\n",
                    program.Name.c_str());
                return 1;
            }
        }
    }
    for (const TProgram &program : programs)
        std::printf(
            "median\t%ls\t%.1f\t%.0f\n", program.Name.c_str(), Median(program.Milliseconds), Median(program.PeakBytes));
    return 0;
}
