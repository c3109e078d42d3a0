// The application object: it starts the windowing system, creates the main
// window, runs the event loop and reports failures that nothing else caught.
#pragma once

#include "components/Form.h"

#include <QString>

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QApplication;

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Opens the display. Without one the program says so and ends with a
    // non-zero exit code.
    void Initialize();

    // The first form created becomes the main window.
    template <class TFormClass>
    void CreateForm(TFormClass *&Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        AddForm(std::move(Form));
    }

    // Shows the main window, gives the windows the application icon and
    // handles events until the main window is closed; then destroys the
    // windows.
    void Run();

    const QString &Title() const { return ApplicationTitle; }
    TForm *MainForm() const;

    // The default error box for a failure that escaped an event's handling.
    void HandleException(std::exception_ptr Failure);
    void ShowException(std::string_view Message);

private:
    void AddForm(std::unique_ptr<TForm> Form);

    std::string ProgramPath;
    QString ApplicationTitle;
    int ArgumentCount = 1;
    char *Arguments[2] = {};
    std::unique_ptr<QApplication> Windowing;
    std::vector<std::unique_ptr<TForm>> Forms;
};

extern TApplication *Application;

// The text of the error box for a failure's message: one full stop is added
// when the message ends in a character above the full stop.
std::string ErrorBoxText(std::string_view Message);
