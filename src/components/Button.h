// A push button that runs its OnClick handler when pressed: by a click, by
// Space while it has the focus, or by Enter while it is the active button.
#pragma once

#include "components/Control.h"
#include "components/NotifyEvent.h"

#include <string>

class TButton : public TControl {
public:
    explicit TButton(TForm *Owner);

    // In UTF-8.
    void SetCaption(const std::string &Value);

    // Presses the button: runs OnClick with the button as Sender. A failure
    // that escapes the handler is the application's to report
    // (TApplication::Dispatch); the program goes on.
    void Click();

    TNotifyEvent OnClick;
};
