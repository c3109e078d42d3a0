/*
 * Owns the windows and Qt's application object through one static instance that the global pointer
 * exposes. Initialize must come first, since widgets need Qt's object; forms are then added, and
 * Run shows the first and blocks in the event loop. Failures pass from HandleException through
 * ShowException and ErrorBoxText into a message box.
 */
#include "components/Application.h"

#include "components/ApplicationTitle.h"
#include "components/CodePage1254Text.h"
#include "components/GuardedApplication.h"

#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

TApplication TheApplication;

// A variable set to an empty string counts as unset; no connection is tried here.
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

TApplication *Application = &TheApplication;

// The path is declared before the title, so it is ready when the title is derived from it.
// Arguments[0] points into its buffer, so ProgramPath must not change afterwards.
TApplication::TApplication()
    : ProgramPath(RunningProgramPath().toStdString())
    , ApplicationTitle(ApplicationTitleFromPath(QString::fromStdString(ProgramPath)))
{
    // The program takes no command line; the window system only learns its
    // name.
    Arguments[0] = ProgramPath.data();
}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    if (!QCoreApplication::instance()) {
        // The window system would end the process with an abort; a missing
        // display is a user's situation, not a crash.
        if (!DisplayConfigured()) {
            std::fprintf(stderr,
                         "%s: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                         ProgramPath.empty() ? "error" : ProgramPath.c_str());
            std::exit(EXIT_FAILURE);
        }
        // QApplication keeps references to the count and the array, so both are members that
        // outlive it.
        Windowing = std::make_unique<TGuardedApplication>(ArgumentCount, Arguments);
    }
    // The window system's class name of the windows, which taskbars group by
    // and show.
    QCoreApplication::setApplicationName(ApplicationTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

TForm *TApplication::MainForm() const
{
    return Forms.empty() ? nullptr : Forms.front().get();
}

void TApplication::AddForm(std::unique_ptr<TForm> Form)
{
    Forms.push_back(std::move(Form));
}

void TApplication::Run()
{
    if (TForm *Main = MainForm())
        Main->show();
    QApplication::exec();
    // Widgets must be gone before Qt's application object, so the forms are cleared first.
    Forms.clear();
    Windowing.reset();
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
    QMessageBox Box(QMessageBox::Critical, ApplicationTitle, TextFromCodePage1254(ErrorBoxText(Message)),
                    QMessageBox::Ok);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}

std::string ErrorBoxText(std::string_view Message)
{
    std::string Text(Message);
    // The cast keeps bytes from 0x80 up above the full stop where char is signed. "Failed" gains a
    // stop; "Failed." and "Failed!" stay as they are.
    if (!Text.empty() && static_cast<unsigned char>(Text.back()) > '.')
        Text += '.';
    return Text;
}
