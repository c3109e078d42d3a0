// A push button on Windows' standard button (BUTTON, BS_PUSHBUTTON), drawn
// in the system's button colours. BS_NOTIFY has it tell the form when it
// takes the focus, which makes it the default button.
#pragma once

#include "win32/base/ControlPeer.h"

class TButton;

class TButtonPeer : public TControlPeer {
public:
    explicit TButtonPeer(TButton &Button);
    void Create();

    void Command(WORD Code) override;

private:
    TButton &m_button;
};
