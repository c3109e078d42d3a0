#include "components/application/GuardedApplication.h"

#include <exception>
#include <utility>

TGuardedApplication::TGuardedApplication(int &ArgumentCount, char **Arguments, TErrorHandler ErrorHandler)
    : QApplication(ArgumentCount, Arguments)
    , m_errorHandler(std::move(ErrorHandler))
{
}

bool TGuardedApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        m_errorHandler(std::current_exception());
        return false;
    }
}
