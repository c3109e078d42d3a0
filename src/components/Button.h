// A push button that calls its OnClick handler when clicked: by the mouse, by
// Space while it has the focus, or by Enter while it is the default button.
#pragma once

#include "components/Control.h"
#include "components/NotifyEvent.h"

#include <string>

class TButton : public TControl {
public:
    explicit TButton(TForm *Owner);

    // In UTF-8.
    void SetCaption(const std::string &Value);

    // Clicks the button: calls OnClick with the button as Sender. An exception
    // that escapes the handler is the application's to report
    // (TApplication::Dispatch); the program goes on.
    void Click();

    TNotifyEvent OnClick;
};
