#include "components/Application.h"

#include "shared/ErrorText.h"

#include <exception>

void TApplication::Dispatch(TObject *Sender, const TNotifyEvent &Event)
{
    if (!Event)
        return;
    try {
        Event(Sender);
    } catch (...) {
        HandleException(Sender);
    }
}

void TApplication::HandleException(TObject *)
{
    std::string Message = "Unknown failure";
    try {
        if (const std::exception_ptr Failure = std::current_exception())
            std::rethrow_exception(Failure);
    } catch (const std::exception &Caught) {
        Message = Caught.what();
    } catch (...) {
    }
    // Reporting must not throw in turn: the box is shown from within the
    // platform's event dispatch (a window procedure, a Qt slot), through which
    // no exception may propagate.
    try {
        ShowErrorBox(ErrorBoxText(Message));
    } catch (...) {
    }
}
