#include "qt/linux/UnreachableDisplay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// The report alive while the QApplication is constructed; the message handler
// is a plain function.
TUnreachableDisplayReport *CurrentReport = nullptr;

// A null file or function in a message's context stays null.
const char *NullOrText(const QByteArray &Text)
{
    return Text.isNull() ? nullptr : Text.constData();
}

std::string Variable(const char *Name)
{
    const char *Value = std::getenv(Name);
    return Value ? Value : "";
}

std::string XDisplay()
{
    const std::string Name = Variable("DISPLAY");
    return Name.empty() ? "X display (DISPLAY is not set)" : "X display \"" + Name + "\" (DISPLAY)";
}

std::string WaylandDisplay()
{
    const std::string Name = Variable("WAYLAND_DISPLAY");
    // Qt's Wayland plugin, as every Wayland client, connects to wayland-0 when
    // WAYLAND_DISPLAY is not set; that is the display when QT_QPA_PLATFORM
    // asks for Wayland.
    return Name.empty() ? "Wayland display \"wayland-0\" (QT_QPA_PLATFORM=" + Variable("QT_QPA_PLATFORM") + ")"
                        : "Wayland display \"" + Name + "\" (WAYLAND_DISPLAY)";
}

void Append(std::string &List, const std::string &Display)
{
    if (List.find(Display) != std::string::npos)
        return;
    List += List.empty() ? "" : ", ";
    List += Display;
}

// The displays requested, as the one-line error names them: those of the
// platform plugins in QT_QPA_PLATFORM, or else those that DISPLAY and
// WAYLAND_DISPLAY name. Empty when QT_QPA_PLATFORM asks for a platform plugin
// without a display, whose failure Qt describes itself.
std::string DisplaysAskedFor()
{
    const std::string Platforms = Variable("QT_QPA_PLATFORM");
    std::string Displays;
    if (Platforms.empty()) {
        if (!Variable("WAYLAND_DISPLAY").empty())
            Append(Displays, WaylandDisplay());
        if (!Variable("DISPLAY").empty())
            Append(Displays, XDisplay());
        return Displays;
    }
    // Qt tries each platform in turn: "wayland;xcb", each perhaps with
    // platform options after a colon.
    std::size_t Start = 0;
    while (Start <= Platforms.size()) {
        const std::size_t End = std::min(Platforms.find(';', Start), Platforms.size());
        const std::string Entry = Platforms.substr(Start, End - Start);
        const std::string Platform = Entry.substr(0, Entry.find(':'));
        if (Platform == "xcb")
            Append(Displays, XDisplay());
        else if (Platform.rfind("wayland", 0) == 0)
            Append(Displays, WaylandDisplay());
        else
            return {};
        Start = End + 1;
    }
    return Displays;
}

} // namespace

TUnreachableDisplayReport::TUnreachableDisplayReport(std::string ProgramPath)
    : m_programPath(std::move(ProgramPath))
{
    CurrentReport = this;
    m_previous = qInstallMessageHandler(&TUnreachableDisplayReport::Receive);
}

TUnreachableDisplayReport::~TUnreachableDisplayReport()
{
    qInstallMessageHandler(m_previous);
    CurrentReport = nullptr;
    PassOnHeld();
}

void TUnreachableDisplayReport::Receive(QtMsgType Type, const QMessageLogContext &Context, const QString &Text)
{
    TUnreachableDisplayReport &Report = *CurrentReport;
    if (Type != QtFatalMsg) {
        const std::lock_guard Lock(Report.m_heldLock);
        Report.m_held.push_back({Type, Context.file, Context.line, Context.function, Context.category, Text});
        return;
    }
    // Qt aborts after a fatal message. While the QApplication is constructed,
    // it means that no platform plugin could be initialized.
    const std::string Displays = DisplaysAskedFor();
    if (!Displays.empty()) {
        std::fprintf(stderr, "%s: cannot reach the display to open a window on: %s\n", Report.m_programPath.c_str(),
            Displays.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    Report.PassOnHeld();
    Report.m_previous(Type, Context, Text);
}

void TUnreachableDisplayReport::PassOnHeld()
{
    std::vector<THeldMessage> Held;
    {
        const std::lock_guard Lock(m_heldLock);
        Held.swap(m_held);
    }
    for (const THeldMessage &Message : Held) {
        const QMessageLogContext Context(
            NullOrText(Message.File), Message.Line, NullOrText(Message.Function), NullOrText(Message.Category));
        m_previous(Message.Type, Context, Message.Text);
    }
}
