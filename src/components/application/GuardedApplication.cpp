#include "components/application/GuardedApplication.h"

#include "components/application/Application.h"

#include <exception>

TGuardedApplication::TGuardedApplication(int &ArgumentCount, char **Arguments)
    : QApplication(ArgumentCount, Arguments)
{
}

bool TGuardedApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        Application->HandleException(std::current_exception());
        return false;
    }
}
