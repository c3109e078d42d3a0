// The application object: it starts the window system, creates the main
// window, runs the event loop and reports the failures that escape the
// program's event handlers. One object for the life of the process, never
// destroyed: Run destroys the windows and closes the window system in
// order, and a process that the window system itself ends (as Qt does when
// the display goes away) must not have them destroyed by static destructors
// after the system's own have run.
//
//   int main()
//   {
//       Application->Initialize();
//       Application->CreateForm(F1);
//       Application->Run();
//       return 0;
//   }
#pragma once

#include "components/Form.h"
#include "components/NotifyEvent.h"

#include <memory>
#include <string>
#include <vector>

// Defined by each platform.
struct TApplicationPeer;

class TApplication {
public:
    TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // Opens the window system. Where that cannot be done (no display, or one
    // that cannot be reached), the program says so and ends with exit code
    // 1.
    void Initialize();

    // Makes a form of TFormClass into Reference. The first form created
    // becomes the main window.
    template <class TFormClass> void CreateForm(TFormClass *&Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        m_forms.push_back(std::move(Form));
    }

    // Shows the main window and handles events until it is closed, or the
    // user's session ends; then destroys the windows.
    void Run();

    // The name of the program file as the system reports it for the running
    // program, in the form of shared/ApplicationTitle.h, in UTF-8: the
    // caption of every message box and the name of the taskbar entry.
    const std::string &Title() const { return m_title; }
    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }

    // Runs Event for Sender, as every platform runs the program's event
    // handlers: a failure that escapes the handler is reported in the
    // default error box (HandleException), and the program goes on.
    void Dispatch(TObject *Sender, const TNotifyEvent &Event);
    // The default error box for the failure being handled, from within a
    // catch: its message with the full stop rule of shared/ErrorText.h, the
    // title as caption, the error icon and one "OK" button.
    void HandleException(TObject *Sender);

private:
    // Shows Text, in code page 1254, in the error box; returns once it is
    // closed.
    void ShowErrorBox(const std::string &Text);

    std::string m_title;
    std::vector<std::unique_ptr<TForm>> m_forms;
    std::unique_ptr<TApplicationPeer> m_peer;
};

extern TApplication *Application;
