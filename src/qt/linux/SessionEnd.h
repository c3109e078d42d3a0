// The end of a session as the program learns it: SIGTERM at logout and
// shutdown, SIGHUP when its terminal closes, SIGINT for Ctrl+C. Each reaches
// the event loop, which ends the session as the user would, closing an open
// box first, then the main window.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

class TSessionEnd : public QObject {
    Q_OBJECT

public:
    // Sets the handlers of the three signals, unless the program was started
    // with one ignored, as nohup starts it: a signal that arrives before
    // Qt's event loop runs waits for it. Without a pipe for them the signals
    // keep their default effect.
    static void Watch();

    // Listens for the signals that Watch caught, from now on; once destroyed,
    // those signals end the program as by default.
    explicit TSessionEnd(QObject *parent = nullptr);
    ~TSessionEnd() override;

signals:
    // However many signals came since the last time, one request to end.
    void Requested();

private:
    void TakeRequests();

    QSocketNotifier *m_notifier = nullptr;
};

// Closes the innermost open window as its close box would: the active modal
// box, then, on the next turn of the event loop, the next one, and last
// MainWindow, after which the event loop ends. A box that refuses to close
// keeps the program running, as it keeps the user's close.
void CloseInnermostWindow(QWidget *MainWindow);
