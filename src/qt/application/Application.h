// The application object: it starts the windowing system, creates the main
// window, runs the event loop and reports failures that nothing else caught.
#pragma once

#include "qt/base/ErrorHandler.h"
#include "qt/form/Form.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QApplication;
class TSessionEnd;

// One object for the life of the process, never destroyed: Run tears the
// windows and Qt down in order, and a process that Qt itself ends with exit()
// (it does so when the display goes away) must not have them destroyed by
// static destructors after Qt's own have run.
class TApplication {
public:
    TApplication();

    // Opens the display. Without one, or with one that cannot be reached,
    // the program says so in one line and ends with exit code 1. Where it
    // makes the Qt application itself (not under a test, which brings its
    // own), SIGTERM, SIGHUP and SIGINT from then on end the session through
    // the event loop (see Run), unless the program was started with them
    // ignored, as nohup starts it.
    void Initialize();

    // The first form created becomes the main window. Failures of its
    // controls' handlers are reported in the error box.
    template <class TFormClass> void CreateForm(TFormClass *&Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        AddForm(std::move(Form));
    }

    // Shows the main window, gives the windows the application icon and
    // handles events until the main window is closed; then destroys the
    // windows and Qt. An end of the session closes an open box first, then
    // the main window, as the user would.
    void Run();

    const QString &Title() const { return m_title; }
    TForm *MainForm() const;

    // The default error box, under the application's title, for a failure
    // that escaped an event's handling.
    TErrorHandler ErrorHandler() const;
    // Has the failures of Window's buttons reported in the error box; for a
    // window made apart from CreateForm.
    void ReportFailuresOf(QWidget &Window) const;

private:
    void AddForm(std::unique_ptr<TForm> Form);

    std::string m_programPath;
    QString m_title;
    int m_argumentCount = 1;
    char *m_arguments[2] = {};
    std::unique_ptr<QApplication> m_windowing;
    std::unique_ptr<TSessionEnd> m_sessionEnd;
    std::vector<std::unique_ptr<TForm>> m_forms;
};

extern TApplication *Application;
