// The Qt application object behind TApplication.
#pragma once

#include <QApplication>

class TGuardedApplication : public QApplication {
    Q_OBJECT

public:
    TGuardedApplication(int &ArgumentCount, char **Arguments);

    // Reports a failure that escaped an event handler and goes on with the
    // next event. The controls catch their handlers' failures themselves;
    // this is the last resort behind them.
    bool notify(QObject *Receiver, QEvent *Event) override;
};
