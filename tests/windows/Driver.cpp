// Drives the Windows program from another process, as a person or a
// screen reader would: it starts the program, finds its window by caption,
// reads the window's frame and controls, types into the date picker, presses
// the button, reads the labels and the message boxes, and closes the window.
// Each step prints what it saw, one line of tab-separated fields, in UTF-8;
// the end-to-end tests (e2e_windows.py) judge those lines.
//
//   Driver.exe PROGRAM STEP...
//
// Steps:
//   layout           the window's rectangles, styles, owner, controls, focus
//   keys K,K...      keys sent as input: Tab, Enter, Space, Esc, Right, Left,
//                    Up, Down, Home, End, or digits, each typed
//   wait-focus CLASS waits for the focus to be on a control of that class
//   date DD.MM.YYYY  the birth date typed into the picker, field by field
//   press            Hesapla pressed (BM_CLICK); ends when the click has been
//                    handled or a message box is open
//   labels           the labels' texts and accessible names
//   wait-labels      waits for a label to show a text, then as labels
//   box [esc]        waits for a message box, reads it, closes it with its
//                    default button (or Escape)
//   font HEIGHT      the blank's width and the line height of the labels'
//                    font at that height, measured here
//   close            WM_CLOSE to the window; waits for the program's end
//
// A step that times out prints "error" and the driver ends with 2, leaving
// the program to the harness (wineserver -k).
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kCaption[] = L"Tavrek Yaş Hesaplamaları 1.0";
// Long enough for a busy two-core machine and a prefix's first start.
constexpr DWORD kTimeoutMs = 120000;
constexpr DWORD kPollMs = 10;
// How long a picture is looked at before it counts as not what was meant.
constexpr DWORD kPaintTimeoutMs = 20000;

PROCESS_INFORMATION g_process {};
HWND g_window = nullptr;

std::string Utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

// One field of a line: the separators of lines and fields written out.
std::string Field(const std::wstring &text)
{
    std::wstring escaped;
    for (wchar_t c : text) {
        if (c == L'\r')
            escaped += L"\\r";
        else if (c == L'\n')
            escaped += L"\\n";
        else if (c == L'\t')
            escaped += L"\\t";
        else if (c == L'\\')
            escaped += L"\\\\";
        else
            escaped += c;
    }
    return Utf8(escaped);
}

void Print(const std::vector<std::string> &fields)
{
    std::string line;
    for (const std::string &field : fields) {
        if (!line.empty())
            line += '\t';
        line += field;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string &what)
{
    Print({"error", what});
    std::exit(2);
}

std::string Number(long long value)
{
    return std::to_string(value);
}

std::wstring TextOf(HWND window)
{
    // WM_GETTEXT, which Windows carries across processes.
    wchar_t buffer[1024] = {};
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, ARRAYSIZE(buffer), reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
            kTimeoutMs, &copied))
        return {};
    return std::wstring(buffer, copied);
}

std::wstring ClassOf(HWND window)
{
    wchar_t buffer[256] = {};
    GetClassNameW(window, buffer, ARRAYSIZE(buffer));
    return buffer;
}

// The name a screen reader hears: the MSAA name of the window's client
// object.
std::wstring AccessibleName(HWND window)
{
    IAccessible *accessible = nullptr;
    // __uuidof, not IID_IAccessible: mingw-w64 links that one as a function
    // of oleacc.dll, whose address is no interface identifier.
    if (FAILED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), reinterpret_cast<void **>(&accessible)))
        || !accessible)
        return L"(no object)";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    // No name is heard as nothing, as an empty one is.
    std::wstring result;
    if (FAILED(accessible->get_accName(self, &name)))
        result = L"(no name)";
    else if (name) {
        result = std::wstring(name, SysStringLen(name));
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

template <typename Condition> bool WaitFor(Condition condition, DWORD timeoutMs = kTimeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount64() > end)
            return false;
        // The program may already have ended.
        if (WaitForSingleObject(g_process.hProcess, kPollMs) == WAIT_OBJECT_0 && !condition())
            return false;
    }
}

struct TFind {
    DWORD ProcessId;
    const wchar_t *ClassName;
    const wchar_t *Caption;
    HWND Found;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM parameter)
{
    auto *find = reinterpret_cast<TFind *>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != find->ProcessId || !IsWindowVisible(window))
        return TRUE;
    if (find->ClassName && ClassOf(window) != find->ClassName)
        return TRUE;
    if (find->Caption && TextOf(window) != find->Caption)
        return TRUE;
    find->Found = window;
    return FALSE;
}

HWND FindProgramWindow(const wchar_t *className, const wchar_t *caption)
{
    TFind find {g_process.dwProcessId, className, caption, nullptr};
    EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&find));
    return find.Found;
}

std::vector<HWND> Children(HWND parent)
{
    // Z-order, top first: the order in which the controls were created.
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

HWND ChildOfClass(HWND parent, const wchar_t *className)
{
    for (HWND child : Children(parent))
        if (_wcsicmp(ClassOf(child).c_str(), className) == 0)
            return child;
    return nullptr;
}

RECT RectInClient(HWND child)
{
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

std::string Today()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    return buffer;
}

void StartProgram(const std::wstring &path)
{
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(
            path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &g_process))
        Fail("CreateProcess failed: " + Number(GetLastError()));
    if (!WaitFor([] { return (g_window = FindProgramWindow(nullptr, kCaption)) != nullptr; }))
        Fail("no window captioned as the program's");
    // The window is shown; wait for it to take input.
    WaitForInputIdle(g_process.hProcess, kTimeoutMs);
    Print({"started", Number(g_process.dwProcessId)});
}

HWND FocusOf(HWND window)
{
    GUITHREADINFO info {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

void Layout()
{
    RECT outer, client;
    GetWindowRect(g_window, &outer);
    GetClientRect(g_window, &client);
    Print({"window", Number(outer.left), Number(outer.top), Number(outer.right - outer.left),
        Number(outer.bottom - outer.top)});
    Print({"client", Number(client.right), Number(client.bottom)});
    char styles[64];
    std::snprintf(styles, sizeof(styles), "0x%08lx\t0x%08lx",
        static_cast<unsigned long>(GetWindowLongW(g_window, GWL_STYLE)),
        static_cast<unsigned long>(GetWindowLongW(g_window, GWL_EXSTYLE)));
    Print({"style", styles});
    HWND owner = GetWindow(g_window, GW_OWNER);
    Print({"owner", owner ? Field(TextOf(owner)) : "(none)", owner ? Field(ClassOf(owner)) : ""});
    for (HWND child : Children(g_window)) {
        RECT rect = RectInClient(child);
        Print({"control", Field(ClassOf(child)), Number(rect.left), Number(rect.top), Number(rect.right - rect.left),
            Number(rect.bottom - rect.top), Field(TextOf(child)), Field(AccessibleName(child))});
    }
    HWND focus = FocusOf(g_window);
    Print({"focus", focus ? Field(ClassOf(focus)) : "(none)", focus ? Field(TextOf(focus)) : ""});
}

// The picker's text as the control gives it (WM_GETTEXT): the date shown.
std::wstring PickerText()
{
    HWND picker = ChildOfClass(g_window, DATETIMEPICK_CLASSW);
    if (!picker)
        Fail("no date picker");
    return TextOf(picker);
}

void SendKey(WORD key)
{
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// Input goes to the foreground window: the program's, in the shared Wine
// desktop.
void BringToFront()
{
    if (GetForegroundWindow() == g_window)
        return;
    SetForegroundWindow(g_window);
    if (!WaitFor([] { return GetForegroundWindow() == g_window; }))
        Fail("the window does not come to the foreground");
}

WORD KeyNamed(const std::wstring &name)
{
    static const struct {
        const wchar_t *Name;
        WORD Key;
    } kKeys[] = {{L"Tab", VK_TAB}, {L"Enter", VK_RETURN}, {L"Space", VK_SPACE}, {L"Esc", VK_ESCAPE},
        {L"Right", VK_RIGHT}, {L"Left", VK_LEFT}, {L"Up", VK_UP}, {L"Down", VK_DOWN}, {L"Home", VK_HOME},
        {L"End", VK_END}};
    for (const auto &key : kKeys)
        if (name == key.Name)
            return key.Key;
    return 0;
}

void Keys(const std::vector<std::wstring> &names)
{
    BringToFront();
    for (const std::wstring &name : names) {
        if (WORD key = KeyNamed(name)) {
            SendKey(key);
            continue;
        }
        for (wchar_t digit : name) {
            if (digit < L'0' || digit > L'9')
                Fail("no such key: " + Utf8(name));
            SendKey(static_cast<WORD>(digit));
        }
    }
}

struct TLabels {
    std::vector<RECT> Rects;
    std::vector<std::wstring> Texts;
    std::vector<std::wstring> Names;
};

// The controls that are neither the button nor the picker, in z-order.
TLabels ReadLabels()
{
    TLabels labels;
    for (HWND child : Children(g_window)) {
        const std::wstring className = ClassOf(child);
        if (_wcsicmp(className.c_str(), L"Button") == 0 || className == DATETIMEPICK_CLASSW)
            continue;
        labels.Rects.push_back(RectInClient(child));
        labels.Texts.push_back(TextOf(child));
        labels.Names.push_back(AccessibleName(child));
    }
    return labels;
}

// One line per label: its place and size, its text, its accessible name.
void PrintLabels(const TLabels &labels)
{
    for (size_t i = 0; i < labels.Texts.size(); ++i) {
        const RECT &rect = labels.Rects[i];
        Print({"label", Number(rect.left), Number(rect.top), Number(rect.right - rect.left),
            Number(rect.bottom - rect.top), Field(labels.Texts[i]), Field(labels.Names[i])});
    }
}

// Pixels of a square of the screen, row by row.
std::vector<COLORREF> ScreenPixels(int left, int top, int size)
{
    std::vector<COLORREF> pixels;
    HDC screen = GetDC(nullptr);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(GetPixel(screen, left + x, top + y));
    ReleaseDC(nullptr, screen);
    return pixels;
}

// An icon's pixels as DrawIcon puts them on a ground of one colour.
std::vector<COLORREF> IconPixels(HICON icon, int size, COLORREF ground)
{
    std::vector<COLORREF> pixels;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(ground);
    RECT all = {0, 0, size, size};
    FillRect(memory, &all, brush);
    DrawIcon(memory, 0, 0, icon);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels.push_back(GetPixel(memory, x, y));
    DeleteObject(brush);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Which of the system's message box icons an icon control shows, told by
// what it shows on the screen: the icon's handle belongs to the showing
// process.
std::string IconName(HWND control)
{
    if (!SendMessageW(control, STM_GETICON, 0, 0))
        return "none";
    RECT rect;
    GetWindowRect(control, &rect);
    const int size = GetSystemMetrics(SM_CXICON);
    static const struct {
        const wchar_t *Id;
        const char *Name;
    } kIcons[] = {{IDI_ERROR, "error"}, {IDI_WARNING, "warning"}, {IDI_INFORMATION, "information"},
        {IDI_QUESTION, "question"}, {IDI_APPLICATION, "application"}};
    const char *name = "other";
    // The box may not have painted yet: looked at until it shows one of
    // them, or for a while.
    WaitFor(
        [&] {
            UpdateWindow(control);
            const std::vector<COLORREF> shown = ScreenPixels(rect.left, rect.top, size);
            // The control's ground, where the icons are transparent: their
            // corner.
            const COLORREF ground = shown.front();
            for (const auto &known : kIcons)
                if (IconPixels(LoadIconW(nullptr, known.Id), size, ground) == shown) {
                    name = known.Name;
                    return true;
                }
            return false;
        },
        kPaintTimeoutMs);
    return name;
}

// What a label's font measures on this system: the width of a blank and
// the height of a line, for Times New Roman bold italic of the character
// set the labels use, at the height given (negative: the em size).
void FontMetrics(int height)
{
    HFONT font = CreateFontW(height, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, TURKISH_CHARSET, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Times New Roman");
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE blank {};
    GetTextExtentPoint32W(screen, L" ", 1, &blank);
    TEXTMETRICW metrics {};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    Print({"font", Number(height), Number(blank.cx), Number(metrics.tmHeight)});
}

HWND FindBox()
{
    return FindProgramWindow(L"#32770", nullptr);
}

bool g_clickHandled = false;

void CALLBACK ClickHandled(HWND, UINT, ULONG_PTR, LRESULT)
{
    g_clickHandled = true;
}

void Press()
{
    HWND button = ChildOfClass(g_window, L"Button");
    if (!button)
        Fail("no button");
    Print({"today-before", Today()});
    // Sent with a callback, not with SendMessage: a press that opens a
    // message box does not return until the box is closed.
    g_clickHandled = false;
    if (!SendMessageCallbackW(button, BM_CLICK, 0, 0, ClickHandled, 0))
        Fail("BM_CLICK not sent");
    bool boxOpen = false;
    if (!WaitFor([&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            boxOpen = FindBox() != nullptr;
            return g_clickHandled || boxOpen;
        }))
        Fail("the press neither ended nor opened a message box");
    Print({"today-after", Today()});
    Print({"pressed", boxOpen ? "box" : "done"});
}

void WaitLabels()
{
    const auto shown = [] {
        for (const std::wstring &text : ReadLabels().Texts)
            if (!text.empty())
                return true;
        return false;
    };
    if (!WaitFor(shown))
        Fail("no label shows a text");
    PrintLabels(ReadLabels());
}

void Box(bool escape)
{
    HWND box = nullptr;
    if (!WaitFor([&] { return (box = FindBox()) != nullptr; }))
        Fail("no message box");
    std::wstring text;
    std::string icon = "none";
    std::vector<std::string> buttons;
    HWND defaultButton = nullptr;
    for (HWND child : Children(box)) {
        const std::wstring className = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (_wcsicmp(className.c_str(), L"Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                icon = IconName(child);
            } else if (!TextOf(child).empty()) {
                text = TextOf(child);
            }
        } else if (_wcsicmp(className.c_str(), L"Button") == 0 && IsWindowVisible(child)) {
            const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
            // The text is the system's word for OK in the user's language;
            // the identifier says which button it is.
            buttons.push_back(Field(TextOf(child)) + "#" + Number(GetDlgCtrlID(child)) + (isDefault ? "*" : ""));
            if (isDefault || !defaultButton)
                defaultButton = child;
        }
    }
    RECT rect;
    GetWindowRect(box, &rect);
    std::vector<std::string> line = {"box", Field(TextOf(box)), Field(text), icon,
        IsWindowEnabled(g_window) ? "owner-enabled" : "owner-disabled", Number(rect.left), Number(rect.top),
        Number(rect.right), Number(rect.bottom)};
    line.insert(line.end(), buttons.begin(), buttons.end());
    Print(line);
    if (escape) {
        SetForegroundWindow(box);
        WaitFor([&] { return GetForegroundWindow() == box; });
        SendKey(VK_ESCAPE);
    } else {
        if (!defaultButton)
            Fail("a message box without a button");
        PostMessageW(defaultButton, BM_CLICK, 0, 0);
    }
    if (!WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }))
        Fail("the message box stays open");
    // The press whose box this was has ended once the window takes input
    // again.
    if (!WaitFor([] { return IsWindowEnabled(g_window) != FALSE; }))
        Fail("the window stays disabled");
    HWND focus = FocusOf(g_window);
    HWND foreground = GetForegroundWindow();
    Print({"box-closed", focus ? Field(ClassOf(focus)) : "(none)", foreground ? Field(TextOf(foreground)) : "(none)"});
}

void Close()
{
    PostMessageW(g_window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(g_process.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
        Fail("the program does not end after WM_CLOSE");
    DWORD code = 0;
    GetExitCodeProcess(g_process.hProcess, &code);
    Print({"exit", Number(code)});
}

// The birth date typed into the picker, which has just taken the focus
// with no field selected: Right selects the day. The day goes to 01 first
// and the year before the month, so that no step passes through a day the
// month or year does not have (31 in a 30-day month, 29 February).
void TypeDate(const std::wstring &date)
{
    if (date.size() != 10 || date[2] != L'.' || date[5] != L'.')
        Fail("a date is DD.MM.YYYY");
    HWND picker = ChildOfClass(g_window, DATETIMEPICK_CLASSW);
    if (FocusOf(g_window) != picker)
        Fail("the picker does not have the focus");
    Keys({L"Right", L"01", L"Right", L"Right", date.substr(6, 4), L"Left", date.substr(3, 2), L"Left",
        date.substr(0, 2)});
    // In the short date format of the Turkish user, which is how the date
    // was given.
    if (!WaitFor([&] { return PickerText() == date; }))
        Fail("the picker shows " + Utf8(PickerText()) + ", not " + Utf8(date));
    Print({"picker", Field(PickerText())});
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2) {
        std::fputs("usage: Driver.exe PROGRAM STEP...\n", stderr);
        return 64;
    }
    // Rectangles in the screen's pixels, as the program (per-monitor aware)
    // has them: a process unaware of the resolution is given them scaled
    // to 96 dpi where Wine virtualises the resolution (Wine 10).
    using TSetContext = BOOL(WINAPI *)(DPI_AWARENESS_CONTEXT);
    if (auto setContext = reinterpret_cast<TSetContext>(
            reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    else
        SetProcessDPIAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    StartProgram(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const std::wstring step = argv[i];
        if (step == L"layout") {
            Layout();
            Print({"picker", Field(PickerText())});
        } else if (step == L"keys" && i + 1 < argc) {
            std::vector<std::wstring> keys;
            std::wstring list = argv[++i];
            for (size_t start = 0, comma; start <= list.size(); start = comma + 1) {
                comma = list.find(L',', start);
                if (comma == std::wstring::npos)
                    comma = list.size();
                keys.push_back(list.substr(start, comma - start));
            }
            Keys(keys);
        } else if (step == L"wait-focus" && i + 1 < argc) {
            const std::wstring className = argv[++i];
            if (!WaitFor([&] {
                    HWND focus = FocusOf(g_window);
                    return focus && _wcsicmp(ClassOf(focus).c_str(), className.c_str()) == 0;
                }))
                Fail("the focus does not go to " + Utf8(className));
            Print({"focus", Field(className)});
        } else if (step == L"date" && i + 1 < argc) {
            TypeDate(argv[++i]);
        } else if (step == L"press") {
            Press();
        } else if (step == L"labels") {
            PrintLabels(ReadLabels());
        } else if (step == L"wait-labels") {
            WaitLabels();
        } else if (step == L"box") {
            const bool escape = i + 1 < argc && std::wstring(argv[i + 1]) == L"esc";
            if (escape)
                ++i;
            Box(escape);
        } else if (step == L"font" && i + 1 < argc) {
            FontMetrics(_wtoi(argv[++i]));
        } else if (step == L"close") {
            Close();
        } else {
            Fail("no such step: " + Utf8(step));
        }
    }
    CoUninitialize();
    return 0;
}
