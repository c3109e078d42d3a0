// The end of a session as the program learns it: SIGTERM at logout and
// shutdown, SIGHUP when its terminal closes, SIGINT for Ctrl+C. Each reaches
// the event loop, which ends the session as the user would, closing an open
// modal dialog first, then the main window.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

class TSessionEnd : public QObject {
    Q_OBJECT

public:
    // Installs handlers for the three signals, except for one the program
    // inherited as ignored, as nohup starts it: a signal that arrives before
    // Qt's event loop runs waits in the pipe for it. Without the pipe the
    // signals keep their default action.
    static void Watch();

    // Reads the signals that Watch caught, from now on; once destroyed, those
    // signals have their default action again.
    explicit TSessionEnd(QObject *parent = nullptr);
    ~TSessionEnd() override;

signals:
    // However many signals came since the last time, one request to end.
    void Requested();

private:
    void TakeRequests();

    QSocketNotifier *m_notifier = nullptr;
};

// Closes the innermost window as its close button would: the active modal
// widget, then, on the next event loop iteration, the next one, and last
// MainWindow, after which the event loop quits. A dialog that refuses to close
// keeps the program running, as it refuses the user's close.
void CloseInnermostWindow(QWidget *MainWindow);
