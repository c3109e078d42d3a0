// The Qt application object behind TApplication.
#pragma once

#include "qt/base/ErrorHandler.h"

#include <QApplication>

class TGuardedApplication : public QApplication {
    Q_OBJECT

public:
    // ErrorHandler reports the failures; it must not throw.
    TGuardedApplication(int &ArgumentCount, char **Arguments, TErrorHandler ErrorHandler);
    // Shuts the window system's connection down; on Wayland, once every
    // read of it begun is done (see GuardedApplication.cpp).
    ~TGuardedApplication() override;

    // Reports a failure that escaped an event handler and goes on with the
    // next event. The controls catch their handlers' failures themselves;
    // this is the last resort behind them.
    bool notify(QObject *Receiver, QEvent *Event) override;

private:
    TErrorHandler m_errorHandler;
};
