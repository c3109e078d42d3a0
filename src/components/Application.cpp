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
    // Reporting must not fail in turn: the box is shown from the platform's
    // event handling, where nothing may unwind.
    try {
        ShowErrorBox(ErrorBoxText(Message));
    } catch (...) {
    }
}
