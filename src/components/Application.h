// The application object: it connects to the window system, creates the main
// form, runs the event loop and reports the exceptions that escape the
// program's event handlers. One object for the life of the process, never
// destroyed: Run destroys the forms and disconnects from the window system in
// order, and a process that the platform itself exits (as Qt does when the
// display connection is lost) must not have them destroyed by static
// destructors after the platform's own have run.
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

    // Connects to the window system. Where it cannot (no display, or one that
    // cannot be reached), the program says so and exits with code 1.
    void Initialize();

    // Creates a form of TFormClass and stores it in Reference. The first form
    // created is the main form.
    template <class TFormClass> void CreateForm(TFormClass *&Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        m_forms.push_back(std::move(Form));
    }

    // Shows the main form and runs the event loop until it is closed, or the
    // session ends; then destroys the forms.
    void Run();

    // The executable's file name as the system reports it, in the form of
    // shared/ApplicationTitle.h, in UTF-8: the caption of every message box
    // and the label of the taskbar button.
    const std::string &Title() const { return m_title; }
    TForm *MainForm() const { return m_forms.empty() ? nullptr : m_forms.front().get(); }

    // Calls Event with Sender, as every platform calls the program's event
    // handlers: an exception that escapes the handler is shown in the default
    // error box (HandleException), and the program goes on.
    void Dispatch(TObject *Sender, const TNotifyEvent &Event);
    // The default error box for the exception being handled, called from
    // within a catch handler: its message with the full stop rule of
    // shared/ErrorText.h, the title as caption, the error icon and one "OK"
    // button.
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
